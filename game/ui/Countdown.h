#pragma once

// The ways in which a remaining time, in whole seconds, is written on the HUDs and in the popups.

#include <cstdint>
#include <string>

namespace shoalkin {

inline constexpr int kSecondsInCountdownDay = 86400;

// How countdownText writes a time of a day or more.
enum class DayForm {
    DaysAndHours,     // "02:05" for two days and five hours
    HoursAndMinutes,  // "53:00" for the same
};

// The two largest units: "hh:mm" from an hour on, "mm:ss" below that, and empty once time is up.
std::string countdownText(std::int64_t seconds, DayForm dayForm = DayForm::DaysAndHours);

// Always "hh:mm:ss"; the hours are not capped at 24.
std::string clockText(std::int64_t seconds);

// "hh:mm:ss" from an hour on, "mm:ss" below that.
std::string shortClockText(std::int64_t seconds);

}  // namespace shoalkin
