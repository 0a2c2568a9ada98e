/*
 * Turns the sharing options into the address to listen on and the URLs to show. The two agree:
 * local only gives loopback for both, otherwise the server listens everywhere and the URLs come
 * from the interfaces found now.
 */
#include "serve/ShareOptions.h"

#include <QNetworkInterface>

namespace quorvane::serve {

namespace {

QString addressUrl(const QHostAddress& address, quint16 port) {
    // The address goes in without brackets, which suits IPv4 only; shareAddresses passes no other
    // kind.
    return QStringLiteral("http://%1:%2/").arg(address.toString()).arg(port);
}

bool isOnTheNetwork(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) &&
           flags.testFlag(QNetworkInterface::IsRunning) &&
           !flags.testFlag(QNetworkInterface::IsLoopBack);
}

} // namespace

QHostAddress listenAddress(const ShareOptions& options) {
    return options.localOnly ? QHostAddress(QHostAddress::LocalHost)
                             : QHostAddress(QHostAddress::Any);
}

QStringList shareAddresses(const ShareOptions& options, quint16 port) {
    QStringList urls;
    if (!options.localOnly) {
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (!isOnTheNetwork(interface)) {
                continue;
            }
            for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
                const QHostAddress address = entry.ip();
                // An interface usually carries IPv6 entries as well, so the choice is made for
                // each entry, not each interface.
                if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLinkLocal() &&
                    !address.isLoopback()) {
                    urls.append(addressUrl(address, port));
                }
            }
        }
    }
    // Reached for local only and when no entry passed, so the list is never empty.
    if (urls.isEmpty()) {
        urls.append(addressUrl(QHostAddress(QHostAddress::LocalHost), port));
    }
    return urls;
}

} // namespace quorvane::serve
