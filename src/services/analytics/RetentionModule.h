#pragma once

namespace Vorn {

class IDataService;
class ITimeServer;

/// Counts the days of this install. Both counts are 1 until the first update of a run.
class RetentionModule {
public:
    RetentionModule(IDataService& data, const ITimeServer& timeServer) : m_Data(data), m_TimeServer(timeServer) {}

    void UpdateTimeNow();
    /// The calendar dates on which the game ran.
    int GetCountDate() const { return m_CountDate; }
    /// The whole days since it first ran, plus 1.
    int GetCountDay() const { return m_CountDay; }

private:
    IDataService& m_Data;
    const ITimeServer& m_TimeServer;
    int m_CountDate = 1;
    int m_CountDay = 1;
};

} // namespace Vorn
