#pragma once

#include <QHostAddress>
#include <QStringList>

namespace quorvane::serve {

inline constexpr quint16 DefaultPort = 8080;
// Ports below this one are the system's and would need root.
inline constexpr quint16 LowestPort = 1024;

// Where the live results are offered: on every network this computer is on, so that the
// players' phones reach them over the club's Wi-Fi, or on this computer only.
struct ShareOptions {
    quint16 port = DefaultPort;
    bool localOnly = false;

    friend bool operator==(const ShareOptions&, const ShareOptions&) = default;
};

QHostAddress listenAddress(const ShareOptions& options);

// The addresses to give the players, e.g. "http://192.168.1.20:8080/": one for each IPv4
// address of every network interface that is up, loopback and link-local ones left out, or
// "http://127.0.0.1:<port>/" alone for this computer only or when no network is up.
QStringList shareAddresses(const ShareOptions& options, quint16 port);

} // namespace quorvane::serve
