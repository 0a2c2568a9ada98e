#pragma once

#include "ScriptedPrompts.h"
#include "engine/Model.h"
#include "support/ScriptedRandom.h"
#include "ui/grid/StringGrid.h"

#include <QStringList>
#include <memory>
#include <type_traits>

namespace quorvane::test {

// One page on its own, shown, over an event the test has built, with scripted prompts and
// random numbers for the pages that ask or draw.
template <typename Page> struct PageUnderTest {
    explicit PageUnderTest(std::unique_ptr<EventModel> event) : model(std::move(event)) {
        if constexpr (std::is_constructible_v<Page, EventModel&, ui::Prompts&, RandomSource&>) {
            page = std::make_unique<Page>(*model, prompts, random);
        } else if constexpr (std::is_constructible_v<Page, EventModel&, ui::Prompts&>) {
            page = std::make_unique<Page>(*model, prompts);
        } else {
            page = std::make_unique<Page>(*model);
        }
        page->show();
    }

    std::unique_ptr<EventModel> model;
    ScriptedPrompts prompts;
    ScriptedRandom random;
    std::unique_ptr<Page> page;
};

// The texts of row r of a grid, from column `from` to the last.
inline QStringList rowOf(const ui::StringGrid* grid, int r, int from = 0) {
    QStringList cells;
    for (int c = from; c < grid->colCount(); ++c) {
        cells << grid->cell(c, r);
    }
    return cells;
}

} // namespace quorvane::test
