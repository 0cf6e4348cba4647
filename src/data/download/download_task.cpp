/*
 * Guards a task's record with one mutex, so that the worker thread can report progress while
 * others read or stop the task. Readers get copies or sums taken under the lock, and the writers
 * check the current state first, so a late report cannot undo an outcome.
 */
#include "data/download/download_task.h"

#include <numeric>

namespace {

template <class Total>
Total Sum(const std::vector<DownloadTaskItem>& items, auto member) {
  // The member may be a field or a const method; no items give zero.
  return std::transform_reduce(items.begin(), items.end(), Total{}, std::plus(), std::mem_fn(member));
}

}  // namespace

float DownloadTaskItem::Progress() const {
  return TotalSize > 0 ? static_cast<float>(Download) / static_cast<float>(TotalSize) : 0;
}

DownloadRecord DownloadTask::Record() const {
  const std::lock_guard lock(mutex_);
  return record_;
}

bool DownloadTask::IsRefused() const {
  const std::lock_guard lock(mutex_);
  return isRefused_;
}

DownloadState DownloadTask::State() const {
  const std::lock_guard lock(mutex_);
  return record_.state;
}

std::string DownloadTask::ErrorInfo() const {
  const std::lock_guard lock(mutex_);
  return errorInfo_;
}

std::int64_t DownloadTask::TotalSize() const {
  const std::lock_guard lock(mutex_);
  return Sum<std::int64_t>(record_.contents, &DownloadTaskItem::TotalSize);
}

std::int64_t DownloadTask::Download() const {
  const std::lock_guard lock(mutex_);
  return Sum<std::int64_t>(record_.contents, &DownloadTaskItem::Download);
}

float DownloadTask::Progress() const {
  const std::lock_guard lock(mutex_);
  const auto& items = record_.contents;
  // Sum() takes no lock, as mutex_ is already held and is not recursive. One finished file and one
  // untouched file give 0.5, whatever their sizes.
  return items.empty() ? 0 : Sum<float>(items, &DownloadTaskItem::Progress) / static_cast<float>(items.size());
}

void DownloadTask::Error(std::string errorInfo) {
  const std::lock_guard lock(mutex_);
  if (record_.state == DownloadState::Finish) return;
  record_.state = DownloadState::Error;
  errorInfo_ = std::move(errorInfo);
}

void DownloadTask::ChangeState(DownloadState state) {
  const std::lock_guard lock(mutex_);
  if (record_.state != DownloadState::Finish) record_.state = state;
}

void DownloadTask::EndWork(DownloadState outcome, std::string errorInfo, bool isRefused) {
  const std::lock_guard lock(mutex_);
  // A Stop or Cancel that came during the transfer has changed the state, so the worker's result
  // is dropped here.
  if (record_.state != DownloadState::Working) return;
  record_.state = outcome;
  errorInfo_ = std::move(errorInfo);
  isRefused_ = isRefused;
}

void DownloadTask::SetItem(std::size_t index, const DownloadTaskItem& item) {
  const std::lock_guard lock(mutex_);
  record_.contents[index] = item;
}
