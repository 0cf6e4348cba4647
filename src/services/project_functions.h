// Small jobs that several screens share: the feedback mail, a countdown's text and the reward for installed apps.
#pragma once

#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace PCF {

/// Opens a mail to the support address.
void SendFeedback();

/// What is left of `total`, counted from `start`, in a format such as "HH:mm:ss" (see DateTime::ToString; hours are
/// those within a day). It opens with '-' once the time has run out.
std::string GetSusPlusTime(TimeSpan total, DateTime start, DateTime now, std::string_view format = "HH:mm:ss");

/// Pays for the promoted apps that have been installed since the last call.
void CheckInstall();

}  // namespace PCF
