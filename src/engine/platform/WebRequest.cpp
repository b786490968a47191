/*
 * Runs one transfer on a curl multi handle of its own. The constructor sets it up, each Poll moves
 * it forward, and Receive gathers the reply into the shared Transfer until End records the
 * outcome. Poll must keep being called until it returns true, since nothing proceeds between
 * calls; Succeeded then tells whether Text is a full reply or Error holds the reason.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>

#include <curl/curl.h>

namespace Quorvale {
namespace {

constexpr long kMostRedirects = 5;

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// The pairs (a, "1 2") and (b, c) become a=1%202&b=c. Escaping keeps an & or = within a value from
// being read as a separator.
std::string Encode(const WebRequest::Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  }
  return body;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  // Taken as unsigned, bytes above 127 count as greater than a space; as signed ones they could be
  // negative and be refused.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::all_of(address, [](unsigned char letter) { return letter > ' '; });
}

// Curl keeps a raw pointer to this for Receive. It lives on the heap so that its address holds
// when the WebRequest is moved.
struct WebRequest::Transfer {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
  std::size_t mostBytes = 0;
  std::string text;
  std::string error;
  bool ended = false;

  void End(std::string why) {
    // The first reason stays. After Receive refuses a reply, curl reports only a general write
    // error, which must not replace the clearer text. An empty reason means success.
    if (error.empty()) error = std::move(why);
    ended = true;
  }

  static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused. Returning fewer
    // bytes than were offered makes curl end the transfer.
    if (transfer.text.size() + count > transfer.mostBytes) {
      transfer.error = "The reply is too large";
      return 0;
    }
    transfer.text.append(bytes, count);
    return count;
  }
};

WebRequest WebRequest::Get(const std::string& address, WebLimits limits) {
  return {address, nullptr, limits};
}

WebRequest WebRequest::Post(const std::string& address, const Form& form, WebLimits limits) {
  return {address, &form, limits};
}

WebRequest::WebRequest(const std::string& address, const Form* form, WebLimits limits)
    : transfer_(std::make_unique<Transfer>()) {
  if (!IsWebAddress(address)) {
    // Already ended and without a driver, so Poll returns true at once and the destructor has
    // nothing to detach.
    transfer_->End(address.empty() ? "No address is set" : "Not a web address");
    return;
  }
  transfer_->mostBytes = limits.replyBytes;
  transfer_->handle.reset(curl_easy_init());
  transfer_->driver.reset(curl_multi_init());
  CURL* handle = transfer_->handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup.
  // Covers the whole transfer, in milliseconds: 2.5 seconds become 2500. Curl takes 0 as no limit.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer_.get());
  // Curl must copy the body, because the encoded string is gone after this statement. Setting it
  // also makes the request a POST.
  if (form != nullptr) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
  if (curl_multi_add_handle(transfer_->driver.get(), handle) != CURLM_OK) {
    transfer_->End("The request cannot be started");
  }
}

WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest::~WebRequest() {
  if (transfer_ && transfer_->driver) {
    // Curl wants the handle detached before either of the two is cleaned up. A WebRequest that was
    // moved from has no transfer and skips this.
    curl_multi_remove_handle(transfer_->driver.get(), transfer_->handle.get());
  }
}

bool WebRequest::Poll() {
  if (transfer_->ended) return true;
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(transfer_->driver.get(), &count);
      code != CURLM_OK) {
    transfer_->End(curl_multi_strerror(code));
  } else if (const CURLMsg* end = curl_multi_info_read(transfer_->driver.get(), &count)) {
    transfer_->End(end->data.result == CURLE_OK ? "" : curl_easy_strerror(end->data.result));
  }
  return transfer_->ended;
}

// False while the transfer still runs, even though no error is set yet.
bool WebRequest::Succeeded() const { return transfer_->ended && transfer_->error.empty(); }
const std::string& WebRequest::Text() const { return transfer_->text; }
const std::string& WebRequest::Error() const { return transfer_->error; }

}  // namespace Quorvale
