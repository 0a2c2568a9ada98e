#pragma once

// A live results server over a version of pages the test chooses, on a free port of the
// loopback: the standings a page of about 10 KB, each round page "Round N", each pair page
// "Pair P".

#include "serve/LiveServer.h"
#include "serve/PageStore.h"
#include "support/SmallEvent.h"

#include <memory>
#include <string>

struct TestSite {
    quorvane::serve::PageStore store;
    quorvane::serve::LiveServer server;

    explicit TestSite(quorvane::serve::ServerLimits limits = {}) : server(store, limits) {
        store.put(std::make_shared<quorvane::serve::SiteVersion>(
            std::shared_ptr<const quorvane::EventModel>(smallEvent(8, 3, 2, 6)),
            quorvane::serve::PageRenderer{
                [](const quorvane::EventModel&) { return standings(); },
                [](const quorvane::EventModel&, int r) { return "Round " + std::to_string(r); },
                [](const quorvane::EventModel&, int p) { return "Pair " + std::to_string(p); }}));
    }
    // False when nothing could listen.
    bool start() {
        return !server.start(QHostAddress(QHostAddress::LocalHost), 0) && server.port() != 0;
    }
    quint16 port() const { return server.port(); }

    static std::string standings() {
        std::string html = "<!DOCTYPE html>\n<table>";
        for (int i = 0; html.size() < 10'000; ++i) {
            html += "<tr><td>" + std::to_string(i * 7919 % 1000) + "</td></tr>";
        }
        return html + "</table>\n";
    }
};
