/*
 * Fills a DrawWords with sentence patterns looked up in the installed translation and converted to
 * UTF-8. The numbered markers stay in the texts, to be filled in later. Nothing is kept between
 * calls, so after a change of language the words have to be fetched again.
 */
#include "print/DrawWordsInLanguage.h"

#include <QCoreApplication>

namespace quorvane::print {

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The places keep the English ordinals ("3rd"): the words around them are the translator's.
// Each text is spelt out in its own translate call, so that the translation tools find it; the
// texts keep the context of the Draw page, where they began, and so their translations.
DrawWords drawWordsInLanguage() {
    DrawWords words;
    // The last argument is a note for the translator, but Qt also looks the text up by it, as by
    // the context and the English text; changing any of them can lose an existing translation.
    words.byStandings = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons", "Drawn by the standings after round %1.", "the basis round"));
    words.atRandom =
        utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "Drawn at random."));
    words.byHand = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "Drawn by hand."));
    // Numbered markers let a translation put the table and the pairs in another order.
    words.table = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons", "Table %1: %2 play %3.", "table, first pair, opponent"));
    words.sitsOut = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons",
        "Table %1: %2 sit out, the last pair of an odd field in the draw order."));
    words.changedByHand = utf8(
        QCoreApplication::translate("quorvane::ui::DrawReasons", "Table %1: changed by hand."));
    words.pairStanding = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons",
                                                          "%1 (%2, %3)", "name, place, VPs"));
    words.vps = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "%1 VPs"));
    // A text of its own, since the pattern above has one form for every number and would give "1
    // VPs".
    words.oneVP = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "1 VP"));
    // With "3rd" in the marker this reads "3rd=".
    words.sharedPlace = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons", "%1=", "the place a run of level pairs shares"));
    // Without a word to translate, but a language may still put the name before the place.
    words.placedPair = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "%1 %2",
                                                        "place, name of a pair passed over"));
    words.met =
        utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "Not %1: met in round %2."));
    words.noCompleteDraw = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons", "Not %1: that would leave no complete draw for the pairs "
                                     "below."));
    // A whole sentence rather than an addition to the one above, so its translation must carry
    // both markers.
    words.noCompleteDrawLeaving = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons",
        "Not %1: that would leave no complete draw for the pairs below (%2 would "
        "have no opponent).",
        "the pairs left without an opponent"));
    words.randomDraw =
        utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", "Random draw."));
    words.stoodLevel = utf8(QCoreApplication::translate(
        "quorvane::ui::DrawReasons", "%1 stood level; the draw put them in random order."));
    // The spaces around both separators belong to the texts, so a translation has to include its
    // own.
    words.listComma = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", ", "));
    words.listAnd = utf8(QCoreApplication::translate("quorvane::ui::DrawReasons", " and "));
    return words;
}

} // namespace quorvane::print
