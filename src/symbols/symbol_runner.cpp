/*
 * Turns a symbol's data into drawing calls: runSymbol chooses a table of steps and draw replays it
 * on the context's surface. Both work on the context's one DrawingState, whose x and y give the
 * origin and whose dirn selects the table. The new current point is stored after the last step and
 * the marker moves after that, so it lands where the symbol ends.
 */
#include "symbols/symbol_runner.h"

namespace symbols {

namespace {

const Table* tableFor(const Symbol& symbol, int dirn) {
    if (symbol.anyDirection) return symbol.anyDirection;
    // Directions 1 to 4 map to entries 0 to 3, so dirn 3 takes byDirection[2]. Any other value
    // gives null, which runSymbol reports as NotDrawn.
    if (dirn < 1 || dirn > 4) return nullptr;
    return symbol.byDirection[static_cast<std::size_t>(dirn - 1)];
}

void draw(SymbolContext& context, const Table& table, const QString& value) {
    model::DrawingState& state = context.state();
    platform::Surface& surface = context.surface();
    // Every offset counts from where the symbol starts, whatever the table moves on the way.
    const double x0 = state.x;
    const double y0 = state.y;
    const auto at = [x0, y0](Offset o) { return platform::Point{x0 + o.dx, y0 + o.dy}; };
    for (const Step& step : table.steps) {
        switch (step.kind) {
            case Step::Kind::Line:
                surface.line(at(step.a), at(step.b));
                break;
            case Step::Kind::Circle:
                surface.circle(at(step.a), step.radius);
                break;
            case Step::Kind::Arc:
                surface.arc(at(step.a), step.radius, step.start, step.end);
                break;
            case Step::Kind::Label:
                // A Label is a TextAtPen with the pen placed first; a bare TextAtPen prints
                // wherever the pen already is.
                surface.setPenPosition(at(step.a));
                [[fallthrough]];
            case Step::Kind::TextAtPen:
                surface.print(QString::fromLatin1(step.text));
                break;
            case Step::Kind::ValueLabel:
                surface.setPenPosition(at(step.a));
                surface.print(value);
                break;
            case Step::Kind::PenColour:
                surface.setPenColour(state.*step.colour);
                break;
            case Step::Kind::PenBlack:
                surface.setPenColour(platform::kBlack);
                break;
        }
    }
    // The move counts from the origin too: x0 = 100 with move.dx = 300 leaves x at 400.
    state.x = x0 + table.move.dx;
    state.y = y0 + table.move.dy;
}

}  // namespace

Outcome runSymbol(SymbolContext& context, const Symbol& symbol, const ValueEntry& valueEntry) {
    model::DrawingState& state = context.state();
    platform::Surface& surface = context.surface();

    if (symbol.askFlag && state.*symbol.askFlag == 1 &&
        context.dialogs().messageBox(kConfirmationQuestion, platform::buttons::kYesNoQuestion,
                                     QString::fromLatin1(symbol.title)) != platform::answer::kYes)
        return Outcome::Declined;

    if (symbol.penColour) surface.setPenColour(state.*symbol.penColour);

    // Without a callback the value is an empty string, still a value, so the symbol is drawn; only
    // a callback that returns nothing prevents it.
    const std::optional<QString> value = valueEntry ? valueEntry() : QString();

    Outcome outcome = Outcome::NotDrawn;
    if (const Table* table = tableFor(symbol, state.dirn); value && table) {
        draw(context, *table, *value);
        // Every change to the drawing counts, so New asks before discarding it.
        state.saved = 0;
        if (symbol.countsTurns) state.turn = 6;
        outcome = Outcome::Drawn;
    }

    // The closing steps run for NotDrawn as well, so the pen colour set above is not left behind
    // when a final black is asked for.
    if (symbol.finalPen == FinalPen::BlackBeforeMarker) surface.setPenColour(platform::kBlack);
    if (symbol.movesMarker) context.moveMarkerToCurrentPoint();
    if (symbol.finalPen == FinalPen::BlackAfterMarker) surface.setPenColour(platform::kBlack);
    return outcome;
}

}  // namespace symbols
