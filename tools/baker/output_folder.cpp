/*
 * Runs the jobs whose results are out of date, writes their files and remembers in a journal what
 * each job made. The constructor loads the journal, Update replaces the records of stale jobs and
 * claims the files of this run, and Finish compares those claims with the earlier files to find
 * what to delete. Finish therefore has to follow the last Update. Failures of jobs are gathered as
 * messages and do not stop the other jobs.
 */
#include "baker/output_folder.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <utility>

#include "baker/support/bake_error.h"
#include "baker/support/io.h"
#include "baker/support/parallel.h"
#include "baker/support/text.h"

namespace baker {

// The journal's path is made from the member, as the parameter has been moved from by then; this
// relies on folder_ being declared first.
OutputFolder::OutputFolder(fs::path folder)
    : folder_(std::move(folder)),
      journal_(folder_.string() + ".journal"),
      bakerStamp_(StampOf({fs::read_symlink("/proc/self/exe")})) {
  ReadJournal();
}

FileDigests OutputFolder::Update(const std::vector<Job>& jobs) {
  std::vector<const Job*> stale;
  for (const Job& job : jobs) {
    if (IsUpToDate(job)) continue;
    stale.push_back(&job);
    // A job that fails thus has no record, and is stale again in the next run.
    records_.erase(job.name);
  }
  // Should this run be cut short, the files that it was replacing must not pass for the old ones.
  if (!stale.empty()) WriteJournal();

  std::mutex mutex;
  ParallelFor(stale.size(), [&](std::size_t index) {
    const Job& job = *stale[index];
    try {
      Record record = Blaming({job.name}, [&] { return Run(job); });
      const std::scoped_lock lock(mutex);
      records_[job.name] = std::move(record);
    } catch (const BakeError& error) {
      const std::scoped_lock lock(mutex);
      // Many jobs can fail on one shared fault, which is reported once.
      if (std::ranges::count(errors_, error.what()) == 0) errors_.push_back(error.what());
    }
  });

  FileDigests files;
  for (const Job& job : jobs) {
    const auto record = records_.find(job.name);
    if (record == records_.end()) continue;
    files.insert(record->second.files.begin(), record->second.files.end());
    // The loop runs over a copy, because Claim may erase this very record.
    for (const auto& [file, digest] : FileDigests(record->second.files)) Claim(file, job.name);
  }
  return files;
}

void OutputFolder::Finish() {
  // A failed job has claimed no files, so after an error its earlier ones would be taken for stale
  // and deleted.
  if (errors_.empty()) RemoveStaleFiles();
  WriteJournal();
}

void OutputFolder::ReadJournal() {
  std::ifstream lines(journal_);
  for (std::string name, stamp, file, digest; lines >> std::quoted(name) >> stamp >> std::quoted(file) >> digest;) {
    records_[name].stamp = stamp;
    records_[name].files[file] = digest;
    earlierFiles_.insert(file);
  }
  // The nameless lines matter only for earlierFiles_; the record that they made up is dropped.
  records_.erase("");
}

void OutputFolder::WriteJournal() const {
  std::ostringstream lines;
  // Lines without a job keep track of files that may yet turn out to be stale.
  for (const std::string& file : earlierFiles_) lines << R"("" - )" << std::quoted(file) << " -\n";
  // A job that made no files gets no line here, so it runs again every time.
  for (const auto& [name, record] : records_) {
    for (const auto& [file, digest] : record.files) {
      lines << std::quoted(name) << ' ' << record.stamp << ' ' << std::quoted(file) << ' ' << digest << '\n';
    }
  }
  WriteFile(journal_, lines.str());
}

void OutputFolder::RemoveStaleFiles() {
  for (const std::string& file : std::exchange(earlierFiles_, {})) {
    if (makers_.contains(file)) continue;
    // The file goes, and then each folder that this leaves empty.
    std::error_code notEmpty;
    // Removing a folder that still holds something fails, which ends the climb. For "a/b.png" the
    // file goes, then "a" if it is empty, and the empty path after it stops the loop before the
    // output folder itself.
    for (fs::path path = file; !path.empty() && fs::remove(folder_ / path, notEmpty);) path = path.parent_path();
  }
  std::set<std::string> jobNames;
  for (const auto& [file, jobName] : makers_) jobNames.insert(jobName);
  std::erase_if(records_, [&](const auto& record) { return !jobNames.contains(record.first); });
}

// With the baker's own stamp mixed in, a new build of it makes every record stale.
std::string OutputFolder::StampFor(const Job& job) const { return Md5(bakerStamp_ + job.stamp); }

bool OutputFolder::IsUpToDate(const Job& job) const {
  const auto record = records_.find(job.name);
  return record != records_.end() && record->second.stamp == StampFor(job) &&
         std::ranges::all_of(record->second.files, [&](const auto& file) { return fs::exists(folder_ / file.first); });
}

OutputFolder::Record OutputFolder::Run(const Job& job) const {
  Record record{.stamp = StampFor(job)};
  for (const auto& [file, bytes] : job.bake()) {
    WriteFile(folder_ / file, bytes);
    record.files[file] = Md5(bytes);
  }
  return record;
}

void OutputFolder::Claim(const std::string& file, const std::string& jobName) {
  const auto [maker, isFirst] = makers_.emplace(file, jobName);
  if (isFirst) return;
  errors_.push_back(BakeError({jobName}, file + " is also made from " + maker->second).what());
  // Either job may have written the file last.
  records_.erase(jobName);
  records_.erase(maker->second);
}

}  // namespace baker
