/*
 * Holds two fixed tables, the coin layouts by number and the greeting rows by draw, each built on
 * first use. Short helper functions write the entries and fill in the fields that a row or a drop
 * does not use. Both lookups return references to static data, so a routine can keep one across
 * its waits. A number outside the table gives an empty list, which lays nothing.
 */
#include "world/coin_layouts.h"

#include <array>

namespace sb {

namespace {

using P = stylecreatecoinposisition;
using S = stylecreatecoin;
using D = createitemposition;
using Entry = CoinLayoutEntry;
using Step = CoinLayoutStep;

// The drop place is only filler here, as StartCoinEntry reads it for drops alone.
Entry Line(int n, P p, float dz) { return {Entry::Kind::Row, n, S::line, p, D::betten, dz}; }
Entry Arc(int n, P p, float dz) { return {Entry::Kind::Row, n, S::up, p, D::betten, dz}; }
// Diagonals are always three coins long; the count they carry does not matter.
Entry DiagLeft(P p, float dz) { return {Entry::Kind::Row, 3, S::backtolef, p, D::betten, dz}; }
Entry DiagRight(P p, float dz) { return {Entry::Kind::Row, 3, S::backtoright, p, D::betten, dz}; }
// Count, style and row place are filler for a drop; which power-up appears, if any, is drawn when
// the entry is started.
Entry Drop(D d, float dz) { return {Entry::Kind::Drop, 0, S::line, P::bettwen, d, dz}; }
Step One(Entry e) { return {{e}, 0}; }

constexpr P L = P::left, M = P::bettwen, R = P::right;
// The same three lanes at roof height.
constexpr P Lu = P::leftup, Mu = P::betwenup, Ru = P::rightup;

// Slot 0 is empty so that a layout's number is its index. The order of steps sets when they are
// laid, not where: layout 2 lays its row at 31 before the one at 25. Offsets are chosen against
// the row lengths. In layout 1 the line at -6 has coins at -6, -4 and -2, the diagonal follows at
// 0, 2 and 4 and ends in the right lane, and the line there goes on from 6 to 14.
const std::array<std::vector<Step>, kCoinLayoutCount + 1>& Layouts() {
    static const std::array<std::vector<Step>, kCoinLayoutCount + 1> layouts = {{
        {},
        // 1
        {One(Line(3, M, -6)), One(DiagRight(M, 0)), One(Line(5, R, 6)), One(DiagLeft(R, 16)),
         One(Arc(8, L, 35)), One(Arc(8, Ru, 45))},
        // 2
        {One(Line(5, M, 0)), One(Line(5, L, 31)), One(DiagLeft(M, 25)), One(Arc(8, M, 10)),
         One(Line(8, R, 0)), One(Drop(D::righ, 0))},
        // 3
        {One(Line(8, Lu, 25)), One(Line(15, R, 0)), One(Line(8, Ru, 50))},
        // 4
        {One(Arc(8, Mu, 19)), One(Line(6, Mu, 6)), One(Line(6, Mu, 46)), One(Arc(8, Ru, 19)),
         One(Arc(8, Lu, 19)), One(Drop(D::jumpupbetten, 26))},
        // 5
        {One(Line(4, M, 15)), One(Line(4, L, 15)), One(Line(10, R, 3)), One(Arc(8, R, 25)),
         {{Drop(D::betten, 18), Line(8, L, 40)}, 0}},
        // 6
        {One(Line(8, Mu, 10)), One(Arc(8, Ru, 10)), One(Arc(8, Lu, 10)), One(Line(8, Mu, 40)),
         One(Arc(8, Ru, 44)), One(Arc(8, Lu, 44)), One(Drop(D::jumpupbetten, 50))},
        // 7
        {One(Line(5, M, 20)), One(Line(10, R, 35)), One(Line(12, L, 35)), One(Drop(D::betten, 26))},
        // 8: the arc waits one extra step
        {One(Line(3, L, 20)), One(Line(3, R, 20)), {{Arc(8, M, 25)}, 0.2f}, One(Drop(D::betten, 26))},
        // 9
        {One(Line(3, L, 20)), One(Line(3, R, 20)), One(Line(3, M, 6)), One(Arc(8, M, 25)),
         One(Drop(D::betten, 26))},
        // 10
        {One(Line(3, M, 20)), One(DiagRight(L, 6)), One(Drop(D::betten, 26)), One(Line(8, L, 30)),
         One(Line(8, R, 30))},
        // 11
        {One(Line(4, M, 10)), One(Arc(8, M, 18)), One(Line(8, L, 50))},
        // 12
        {One(Line(3, L, 11)), One(Line(8, M, 40)), One(Arc(8, M, 24))},
        // 13
        {One(Line(4, Mu, 30)), One(DiagLeft(M, 6)), One(Drop(D::jumpupbetten, 40)), One(Arc(8, M, -6))},
        // 14: the last row lies again on the sixth row's places
        {One(Line(4, R, 34)), One(DiagLeft(R, 42)), One(Line(4, L, 34)), One(Line(8, M, 48)),
         One(DiagRight(L, 42)), One(Line(3, Ru, 4)), One(Line(3, Lu, 4)), One(Line(3, Ru, 4))},
        // 15
        {One(Line(3, M, -4)), One(DiagLeft(M, 1)), One(Line(3, L, 8)), One(DiagRight(L, 12)),
         One(Line(3, M, 18)), One(DiagRight(M, 22)), One(Line(6, R, 28)), One(DiagLeft(R, 38)),
         {{Line(3, M, 44), Drop(D::lef, 50)}, 0}},
    }};
    return layouts;
}

}  // namespace

// The bounds check also keeps callers from the empty slot 0. Raising kCoinLayoutCount without
// adding a layout would leave the new number with an empty one.
const std::vector<CoinLayoutStep>& CoinLayout(int number) {
    static const std::vector<CoinLayoutStep> kNone;
    if (number < 1 || number > kCoinLayoutCount) return kNone;
    return Layouts()[size_t(number)];
}

// All rows of one draw share the same z, so each must have a lane of its own or coins would lie on
// top of each other. The caller starts them one after another, in the order listed.
const std::vector<CoinLayoutEntry>& GreetingRows(int draw) {
    static const std::array<std::vector<Entry>, kGreetingDraws> greetings = {{
        {Line(5, R, 0), Line(5, M, 0), Line(5, L, 0)},
        {Line(5, R, 0), Line(5, L, 0)},
        {Line(5, M, 0), Line(5, L, 0)},
        {Line(5, M, 0), Line(5, R, 0)},
        {Arc(8, M, 0), Line(8, R, 0)},
        {Arc(8, M, 0), Arc(8, L, 0), Arc(8, R, 0)},
    }};
    // Static like the table, so the reference returned for a draw outside the range stays valid.
    static const std::vector<Entry> kNone;
    return draw >= 0 && draw < kGreetingDraws ? greetings[size_t(draw)] : kNone;
}

}  // namespace sb
