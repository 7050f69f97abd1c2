#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform::web {

struct Limits {
  std::size_t maxBytes = 1 << 20;
  // On the clock of `date::secondsSinceStartup`, so simulated frames run it down too.
  double timeoutSeconds = 10;
};

class Transfer;

// A GET request, to be polled. It never throws and never blocks; dropping it ends the transfer.
//
// An http or https address belongs to the main thread, and is answered at the start of a later frame. A packaged file,
// "package:PATH" or "jar:file://PACKAGE!/assets/PATH", is read at once on any thread. Any other address fails at once.
class Request {
 public:
  explicit Request(const std::string& address, const Limits& limits = {});
  Request(Request&&) noexcept;
  Request& operator=(Request&&) noexcept;
  ~Request();

  bool isDone() const;
  // No whole answer came.
  bool isNetworkError() const;
  // The status is 400 or above.
  bool isHttpError() const { return status() >= 400; }
  bool succeeded() const { return isDone() && !isNetworkError() && !isHttpError(); }
  // Empty unless it failed.
  std::string error() const;

  // These three are 0 or empty until it is done, and after a network error.
  int status() const;
  const std::string& bytes() const;
  // The body without a byte-order mark.
  std::string text() const;

 private:
  std::unique_ptr<Transfer> transfer_;
};

// Whether it begins with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view address);
// Percent-encodes every byte but letters, digits and "-._~", so that the text stays one part of an address.
std::string Escape(std::string_view text);

// For the engine. A simulated one waits here for each new request, two real seconds at most.
void Update();

}  // namespace platform::web
