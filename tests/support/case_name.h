#pragma once
// A table case's test name from its `what`: the letters and digits of the description.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace sb {

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

}  // namespace sb
