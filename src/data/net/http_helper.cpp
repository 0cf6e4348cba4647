#include "data/net/http_helper.h"

#include <stdexcept>

#include "core/helpers/string_helper.h"

namespace HttpExtentions {
namespace {

std::string FormEncode(std::string_view text) { return StringHelper::Replace(Http::Escape(text), "%20", "+"); }

}  // namespace

HttpRequest& AddHeader(HttpRequest& request, std::string key, std::string value) {
  if (!key.empty() && !value.empty()) request.headers.emplace_back(std::move(key), std::move(value));
  return request;
}

HttpRequest& AddHeaders(HttpRequest& request, const Pairs& headers) {
  request.headers.insert(request.headers.end(), headers.begin(), headers.end());
  return request;
}

std::future<std::optional<HttpResponse>> SendString(HttpRequest request, std::string sendData) {
  if (!sendData.empty()) request.body = std::move(sendData);
  const auto send = [request = std::move(request), sink = ExceptionHander()]() -> std::optional<HttpResponse> {
    HttpResponse response = Http::Fetch(request);
    if (response.Succeeded()) return response;
    sink(std::runtime_error(response.error));
    return std::nullopt;
  };
  return std::async(std::launch::async, send);
}

std::future<std::optional<HttpResponse>> SendFormData(HttpRequest request, const Pairs& formDatas) {
  std::string body;
  for (const auto& [key, value] : formDatas)
    body += (body.empty() ? "" : "&") + FormEncode(key) + '=' + FormEncode(value);
  AddHeader(request, "Content-Type", "application/x-www-form-urlencoded");
  return SendString(std::move(request), std::move(body));
}

std::future<std::optional<std::string>> GetData(std::future<std::optional<HttpResponse>> response) {
  return std::async(std::launch::async, [response = std::move(response)]() mutable -> std::optional<std::string> {
    std::optional<HttpResponse> answer = response.get();
    if (!answer) return std::nullopt;
    return std::move(answer->body);
  });
}

}  // namespace HttpExtentions

namespace HttpHelper {

HttpRequest Post(std::string url) { return {.url = std::move(url), .body = ""}; }

HttpRequest Get(std::string url) { return {.url = std::move(url)}; }

std::future<std::optional<std::string>> PostGetData(std::string url, std::string send) {
  return HttpExtentions::GetData(HttpExtentions::SendString(Post(std::move(url)), std::move(send)));
}

}  // namespace HttpHelper
