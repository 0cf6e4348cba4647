// The game's way into the engine's log, gated by AppConfigs::logLevel, and the log file.
#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "framework/config/app_configs.h"
#include "framework/services/service.h"
#include "platform/scene/log.h"

/// The static operations may be called from any thread.
class CLoger : public SingleObject<CLoger> {
 public:
  /// These two put the caller's name and '|' before the text.
  static void Log(std::string_view text, std::source_location caller = std::source_location::current());
  static void LogWarning(std::string_view text, std::source_location caller = std::source_location::current());
  static void LogException(const std::exception& exception,
                           std::source_location caller = std::source_location::current());
  static void LogException(std::string_view text, std::source_location caller = std::source_location::current());
  static void LogError(std::string_view text, std::source_location caller = std::source_location::current());

  static LogLevel EngineLogToMyLogLevel(LogKind kind);
  /// The text with control characters and bytes that are not UTF-8 written as escapes, so that text from outside can
  /// neither break a line of the log nor forge one. What a server or a file says goes through it before it is logged,
  /// and every entry before it goes into the file.
  static std::string Escape(std::string_view text);

  /// With `isLogToFile`, appends every entry of the engine's log from `logLevel` up to the file, every two seconds.
  void Init(std::string logFilePath, bool isLogToFile, LogLevel logLevel);
  /// Appends what waits for the next write now. For leaving the game, whose last lines would be lost otherwise.
  void Flush();

 private:
  void CacheEntry(const LogEntry& entry);
  bool WriteCache(float elapsed, int count);

  LogLevel logLevel_ = LogLevel::Exception;
  bool isLogToFile_ = true;
  std::string logToFileLogCache_;
  std::string logFilePath_;
};
