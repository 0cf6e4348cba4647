/*
 * Collects the wins and extra data of one spin, adding each win's pay-out to the sum as it joins
 * the list.
 */
#include "casino/slots/engine/spin.h"

namespace casino {

void SpinResult::AddMatch(std::shared_ptr<const IMatchResult> match) {
  if (!match) return;
  PayOutSum += match->PayOut;
  AllMatch.push_back(std::move(match));
}

void SpinResult::AddMatch(const MatchResults& matches) {
  for (const auto& match : matches) AddMatch(match);
}

void SpinResult::AddData(const std::string& key, std::any data) {
  if (!key.empty()) otherDatas_[key] = std::move(data);
}

}  // namespace casino
