// One HTTP or HTTPS request, carried on a little at each call of Poll so that no frame waits for
// it. Certificates are checked. Destroying it abandons it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvale {

struct WebLimits {
  float seconds = 10;
  std::size_t replyBytes = 1 << 20;
};

// Whether it begins as an http or https address, and has no spaces or control characters.
bool IsWebAddress(std::string_view address);

class WebRequest {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  // With anything but a web address these fail at once, and nothing touches the network.
  static WebRequest Get(const std::string& address, WebLimits limits = {});
  static WebRequest Post(const std::string& address, const Form& form, WebLimits limits = {});

  WebRequest(WebRequest&& other) noexcept;
  ~WebRequest();

  // True once it has ended: `while (!request.Poll()) co_await NextFrame();`
  bool Poll();

  bool Succeeded() const;  // A status of 400 or more is a failure.
  const std::string& Text() const;
  const std::string& Error() const;

 private:
  struct Transfer;

  WebRequest(const std::string& address, const Form* form, WebLimits limits);

  std::unique_ptr<Transfer> transfer_;
};

}  // namespace Quorvale
