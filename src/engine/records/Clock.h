#pragma once

namespace lettrix {

// A moment as the player's calendar and wall clock show it.
struct LocalTime {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

// Where the program takes today's date and the time of day from; tests fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The computer's local date and time.
class SystemClock : public Clock {
public:
    LocalTime now() const override;
};

// Always the moment it was given.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalTime moment) : m_moment(moment) {}
    LocalTime now() const override { return m_moment; }
    void set(LocalTime moment) { m_moment = moment; }

private:
    LocalTime m_moment;
};

} // namespace lettrix
