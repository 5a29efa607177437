#pragma once

#include <cstdint>
#include <string>

namespace Vorn {

/// Splits a duration into days, hours, minutes and seconds, and writes it as a countdown.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual void SetTotalSeconds(std::int64_t seconds) = 0;
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    /// Leading parts that are zero are left out: "02:05", "59".
    virtual std::string GetTimeString(bool withSpaces) const = 0;
};

class TimeModule : public ITimeService {
public:
    void SetTotalSeconds(std::int64_t seconds) override { m_TotalSeconds = seconds; }
    int GetSeconds() const override { return static_cast<int>(m_TotalSeconds % 60); }
    int GetMinutes() const override { return static_cast<int>(m_TotalSeconds % 3600 / 60); }
    int GetHours() const override { return static_cast<int>(m_TotalSeconds / 3600 % 24); }
    std::string GetTimeString(bool withSpaces) const override { return Format(1, withSpaces); }
    /// Never shorter than hours, minutes and seconds: "00:02:05".
    std::string GetTimeStringMin3(bool withSpaces) const { return Format(3, withSpaces); }

private:
    std::string Format(int minParts, bool withSpaces) const;

    std::int64_t m_TotalSeconds = 0;
};

} // namespace Vorn
