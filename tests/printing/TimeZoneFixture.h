#pragma once
// Tests that show local times run in a fixed zone with daylight saving time,
// so that their expectations hold on every machine.

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

class TimeZoneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* pszZone = std::getenv("TZ"))
            m_oldZone = pszZone;
        UseZone("EST5EDT");
    }
    void TearDown() override {
        if (m_oldZone)
            setenv("TZ", m_oldZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* pszZone) {
        setenv("TZ", pszZone, 1);
        tzset();
    }

private:
    std::optional<std::string> m_oldZone;
};
