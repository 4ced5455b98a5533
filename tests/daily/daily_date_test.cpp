#include <gtest/gtest.h>

#include "daily/daily_date.h"

namespace sb {
namespace {

TEST(DailyDate, ReadsRealDaysAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
        CivilDate date;
    };
    const Case cases[] = {
        {"2027-01-04", true, {2027, 1, 4}},
        {"2024-02-29", true, {2024, 2, 29}},  // a leap day
        {"2000-02-29", true, {2000, 2, 29}},  // a century that is a leap year
        {"1999-12-31", true, {1999, 12, 31}},
        {"2023-02-29", false, {}},
        {"1900-02-29", false, {}},
        {"2027-13-01", false, {}},
        {"2027-00-10", false, {}},
        {"2027-04-31", false, {}},
        {"2027-1-4", false, {}},
        {"2027/01/04", false, {}},
        {"20270104", false, {}},
        {"2027-01-04x", false, {}},
        {"abcd-ef-gh", false, {}},
        {"", false, {}},
        {"1969-12-31", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CivilDate> d = ParseDate(c.text);
        ASSERT_EQ(d.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(*d, c.date);
        EXPECT_EQ(FormatDate(*d), c.text) << "written back as read";
    }
}

TEST(DailyDate, TheDayTurnsAtMidnightUtc) {
    struct Case {
        int64_t seconds;
        const char* day;
    };
    const Case cases[] = {
        {0, "1970-01-01"},
        {86399, "1970-01-01"},
        {86400, "1970-01-02"},
        {951782400, "2000-02-29"},
        {951782400 + 86400, "2000-03-01"},
        {1798675200 + 86399, "2026-12-31"},  // the last second of a year
        {1798675200 + 86400, "2027-01-01"},
        {1799020800, "2027-01-04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatDate(UtcDateOf(c.seconds)), c.day);
    }
}

TEST(DailyDate, OneDayOneSeedAndNeighbouringDaysApart) {
    const CivilDate day{2027, 1, 4};
    EXPECT_EQ(DailySeed(day), DailySeed(*ParseDate("2027-01-04")));
    const CivilDate others[] = {{2027, 1, 5}, {2027, 1, 3}, {2027, 2, 4}, {2028, 1, 4}};
    for (const CivilDate& other : others) {
        SCOPED_TRACE(FormatDate(other));
        const uint64_t a = DailySeed(day), b = DailySeed(other);
        EXPECT_NE(a, b);
        EXPECT_GT(a > b ? a - b : b - a, 1000000u) << "not a seed next to the other";
    }
}

}  // namespace
}  // namespace sb
