// Writes the live standings page of an event file, as the phone server would serve it, for the
// README's picture of it: live_page EVENT-FILE PAGE-FILE.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "publish/LivePages.h"

#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: live_page EVENT-FILE PAGE-FILE\n";
        return 2;
    }
    auto model = std::make_unique<quorvane::EventModel>();
    try {
        quorvane::LoadEvent(*model, argv[1]);
    } catch (const quorvane::EventFileError& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    std::ofstream page(argv[2], std::ios::binary);
    page << quorvane::publish::liveStandingsPage(*model);
    return page.flush() ? 0 : 1;
}
