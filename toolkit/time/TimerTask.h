#pragma once

#include "toolkit/saving/DataGroup.h"
#include "toolkit/saving/ScalarData.h"

namespace Utilities::Common {

/// A saved countdown in whole seconds. It goes by the time since the device started, so it runs on
/// while the application is closed and setting the date does not move it. One that is online-only
/// counts just the seconds in which the application runs.
class TimerTask : public DataGroup {
public:
    /// Gets the seconds left at the end, which are 0 or fewer.
    using Completed = Engine::Callback<void(TimerTask&, std::int64_t overshoot)>;

    TimerTask(int id, bool onlineOnly) : DataGroup(id), mOnlineOnly(onlineOnly) {}

    std::int64_t RemainSeconds() const { return mRemainSeconds->Value(); }
    /// The boot-clock second at which it was last counted down.
    std::int64_t Seconds() const { return mLocalSeconds->Value(); }
    std::int64_t TaskDurationSeconds() const { return mTaskDurationSeconds->Value(); }
    bool IsRunning() const { return RemainSeconds() > 0; }
    void SetOnComplete(Completed onCompleted) { mOnCompleted = std::move(onCompleted); }

    void Start(std::int64_t seconds);
    /// Without the completion.
    void Stop();
    /// With the completion.
    void Finished();
    /// These two do nothing unless it is running, and only the first can finish it.
    void PassSeconds(std::int64_t seconds);
    void AddSeconds(std::int64_t seconds);
    /// Counts down to the clocks' present seconds; the server's is 0 when it is not known.
    void Update(std::int64_t serverSeconds, std::int64_t localSeconds, std::int64_t onlineSeconds);

    void Load(const std::string& baseKey, const std::string& saverId) override;
    void Reload(bool clearIndex) override;

private:
    void CountByServer(std::int64_t serverSeconds, std::int64_t localSeconds);
    void CountByBootClock(std::int64_t localSeconds);
    void EnlistIfRunning();

    std::shared_ptr<LongData> mRemainSeconds = MakeData<LongData>(0);
    std::shared_ptr<LongData> mLocalSeconds = MakeData<LongData>(1);
    std::shared_ptr<LongData> mServerRemainSeconds = MakeData<LongData>(2);
    std::shared_ptr<LongData> mServerSeconds = MakeData<LongData>(3);
    std::shared_ptr<LongData> mTaskDurationSeconds = MakeData<LongData>(4);
    bool mOnlineOnly;
    Completed mOnCompleted;
};

}  // namespace Utilities::Common
