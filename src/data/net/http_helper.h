// Web requests as futures, each on a thread of its own. A future waits for its request when it is destroyed.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers/fun_helper.h"
#include "platform/net/http.h"

/// A request that fails is reported to the exception sink, and its future holds nothing.
namespace HttpExtentions {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using FunHelper::ExceptionHander;

/// Skips an empty key or value.
HttpRequest& AddHeader(HttpRequest& request, std::string key, std::string value);
HttpRequest& AddHeaders(HttpRequest& request, const Pairs& headers);

std::future<std::optional<HttpResponse>> SendString(HttpRequest request, std::string sendData);
std::future<std::optional<HttpResponse>> SendFormData(HttpRequest request, const Pairs& formDatas);
/// The body of an answer that is on its way.
std::future<std::optional<std::string>> GetData(std::future<std::optional<HttpResponse>> response);

}  // namespace HttpExtentions

namespace HttpHelper {

HttpRequest Post(std::string url);
HttpRequest Get(std::string url);
std::future<std::optional<std::string>> PostGetData(std::string url, std::string send);

}  // namespace HttpHelper
