/*
 * Sends a caught exception to the handler named by the call or, when that is empty, to the
 * handlers of the shared sink.
 */
#include "core/helpers/fun_helper.h"

#include <stdexcept>

#include "core/run_state.h"

void ExceptionSink::operator()(const std::exception& error) const {
  // Walking a copy lets a handler add to the sink or clear it during the loop.
  for (const auto& handler : std::vector(handlers_)) handler(error);
}

namespace FunHelper {

ExceptionSink& ExceptionHander() { return RunState<ExceptionSink>(); }

const ExceptionHandler& Ignore() {
  static const ExceptionHandler ignore = [](const std::exception&) {};
  return ignore;
}

void DoHasException(const std::exception& e, const ExceptionHandler& defaultHander,
                    const ExceptionHandler& selfHander) {
  (selfHander ? selfHander : defaultHander)(e);
}

void ReportCaught(const ExceptionHandler& exception) {
  const ExceptionHandler sink = [](const std::exception& error) { ExceptionHander()(error); };
  try {
    // Rethrowing recovers the type of the exception in flight; with none in flight, this ends the
    // program.
    throw;
  } catch (const std::exception& error) {
    DoHasException(error, sink, exception);
  } catch (...) {
    DoHasException(std::runtime_error("unknown exception"), sink, exception);
  }
}

}  // namespace FunHelper
