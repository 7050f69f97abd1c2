/*
 * Serves prepared answers over HTTP from a background thread. The public methods store a Route
 * under its path, and Serve looks it up when a GET request arrives, on a thread of the server, so
 * both sides take the mutex. The destructor has to release the requests that hang before it can
 * wait for the server's thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

constexpr char kHost[] = "127.0.0.1";

struct Route {
  int status = 404;
  std::string body;
  std::string location;
  bool hangs = false;
  bool cutsShort = false;
};

}  // namespace

struct LoopbackServer::State {
  void SetRoute(const std::string& path, const Route& route) {
    const std::scoped_lock lock(mutex);
    // Replaces an earlier answer, so a test can change what a path gives between two requests.
    routes[path] = route;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requestCount;
    // An unknown path gets a default Route here, which is the 404 with an empty body.
    const Route route = routes[request.path];
    // Waiting releases the mutex, so other requests and new routes are not held up by one that
    // hangs.
    if (route.hangs) stopping.wait(lock, [this] { return isStopping; });
    response.status = route.status;
    if (route.cutsShort) {
      // The whole size is announced, but of 10 bytes the first call sends 5 and the next, at
      // offset 5, returns false, which breaks off the answer. The body is captured by value, as
      // the provider runs after Serve has returned and its route is gone.
      response.set_content_provider(route.body.size(), "application/octet-stream",
                                    [body = route.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      const std::size_t half = body.size() / 2;
                                      if (offset >= half) return false;
                                      return sink.write(body.data() + offset, half - offset);
                                    });
    } else {
      response.set_content(route.body, "application/octet-stream");
    }
    if (!route.location.empty()) response.set_header("Location", route.location);
  }

  // Guards the four members after it. The port is set before the server's thread starts.
  std::mutex mutex;
  std::condition_variable stopping;
  bool isStopping = false;
  std::map<std::string, Route> routes;
  int requestCount = 0;

  httplib::Server server;
  int port = 0;
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  // A developer's proxy could not reach it.
  setenv("no_proxy", kHost, 1);

  httplib::Server& server = state_->server;
  server.Get(".*", [this](const auto& request, auto& response) { state_->Serve(request, response); });
  // An idle connection would hold up the destructor.
  server.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known and a failure can be thrown from
  // the constructor.
  state_->port = server.bind_to_any_port(kHost);
  if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  // A server that does not run yet cannot be stopped.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the mutex, so that a handler cannot miss the notification between testing
    // isStopping and going to sleep.
    const std::scoped_lock lock(state_->mutex);
    state_->isStopping = true;
  }
  state_->stopping.notify_all();
  state_->server.stop();
  // The thread ends only when its handlers have returned, which is why those that hang were woken
  // above.
  state_->thread.join();
}

std::string LoopbackServer::Answer(const std::string& path, const std::string& body, int status) {
  state_->SetRoute(path, {.status = status, .body = body});
  return Address(path);
}

std::string LoopbackServer::Redirect(const std::string& path, const std::string& target) {
  state_->SetRoute(path, {.status = 302, .location = target});
  return Address(path);
}

std::string LoopbackServer::NeverAnswer(const std::string& path) {
  state_->SetRoute(path, {.hangs = true});
  return Address(path);
}

std::string LoopbackServer::CutShort(const std::string& path, const std::string& body) {
  state_->SetRoute(path, {.status = 200, .body = body, .cutsShort = true});
  return Address(path);
}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://" + std::string(kHost) + ":" + std::to_string(state_->port) + path;
}

int LoopbackServer::requestCount() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requestCount;
}

}  // namespace test
