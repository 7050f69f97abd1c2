#pragma once

#include <memory>
#include <string>

namespace test {

// A web server on a free port of this computer. A path that was given no answer is not found.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // Each returns the whole address of `path`, which starts with "/".
  std::string Answer(const std::string& path, const std::string& body, int status = 200);
  std::string Redirect(const std::string& path, const std::string& target);
  std::string NeverAnswer(const std::string& path);
  // Promises the whole body, sends its first half and closes the connection.
  std::string CutShort(const std::string& path, const std::string& body);
  std::string Address(const std::string& path) const;

  int requestCount() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace test
