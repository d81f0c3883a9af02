#pragma once
// The task framework's front as the ad manager sees it: a watched video is reported here.
// (The framework itself replaces this front.)
class TasksMgr {
public:
    static TasksMgr& S();

    // A rewarded video (or an interstitial standing in for one) was watched.
    void OnWatchVideo();

    // Calls so far, for tests.
    int watchVideoCalls() const { return m_watchVideoCalls; }
    void ResetForTests() { m_watchVideoCalls = 0; }

private:
    TasksMgr() = default;
    int m_watchVideoCalls = 0;
};
