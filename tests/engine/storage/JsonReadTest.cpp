/*
 * Checks how JSON values are read into C++ ones when the input may be wrong. A bad value is left
 * out, logged with its place in the document and counted by the JsonReadScope that is open at the
 * time, while the good values beside it are still read.
 */
#include "engine/storage/JsonRead.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::JsonPlace;
using engine::JsonReadScope;
using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;

struct IntCase {
    const char* text;
    bool reads;
    int value;
};

TEST(JsonRead, IntAcceptsOnlyWholeNumbersInRange) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus sign applies. "3.0" reads as 3, since only the value has to be whole.
    const IntCase cases[] = {
        {"5", true, 5},
        {"-5", true, -5},
        {"3.0", true, 3},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"3.5", false, 0},
        {"\"5\"", false, 0},
        {"true", false, 0},
        {"null", false, 0},
        {"1e300", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReadScope scope;
        // No case has this value, so a failed read that writes to the target would show.
        int out = -99;
        EXPECT_EQ(engine::ReadJson(json::parse(c.text), out), c.reads);
        EXPECT_EQ(out, c.reads ? c.value : -99) << "a failed read leaves the value alone";
        EXPECT_EQ(scope.Problems(), c.reads ? 0 : 1);
    }
}

TEST(JsonRead, IntKeyedMapTakesOnlyCanonicalDecimalKeys) {
    LogCapture log;
    JsonReadScope scope;
    std::map<int, int> out{{9, 9}};
    const json in =
        json::parse(R"({"0": 2, "-1": 1, "12": 2, "01": 1, "x": 1, " 3": 1, "4": "two"})");
    // The old entry 9 is replaced, not merged. The four problems are "01", "x" and " 3" as keys,
    // and the text value under "4"; none of them makes the whole read fail.
    EXPECT_TRUE(engine::ReadJson(in, out));
    EXPECT_EQ(out, (std::map<int, int>{{-1, 1}, {0, 2}, {12, 2}}));
    EXPECT_EQ(scope.Problems(), 4);
}

TEST(JsonRead, BadElementsAreSkippedAndReportedWithTheirPlace) {
    LogCapture log;
    JsonReadScope scope;
    std::vector<int> list;
    {
        // The two places nest for as long as they live and together give "doc.list" in the
        // message, so they must be alive during the read.
        const JsonPlace root = JsonPlace::Root("doc");
        const JsonPlace member = JsonPlace::Member("list");
        engine::ReadJson(json::parse(R"([1, "two", 3])"), list);
    }
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "doc.list[1]: expected a whole number, found string"));
}

TEST(JsonRead, MemberOfTheWrongShapeKeepsWhatWasThere) {
    LogCapture log;
    const json in = json::parse(R"({"names": "a", "count": 2})");
    std::vector<std::string> names{"kept"};
    int count = 0;
    std::string absent = "default";
    JsonReadScope outer;
    {
        JsonReadScope inner;
        engine::ReadMember(in, "names", names);
        engine::ReadMember(in, "count", count);
        engine::ReadMember(in, "absent", absent);
        // Only "names" counts: a member that is absent is no problem and leaves its default.
        EXPECT_EQ(inner.Problems(), 1);
    }
    EXPECT_EQ(outer.Problems(), 1) << "an inner scope hands its count on";
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    EXPECT_EQ(count, 2);
    EXPECT_EQ(absent, "default");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names: expected an array, found string"));
}

}  // namespace
