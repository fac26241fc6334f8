/*
 * Answers HTTP requests on a thread of its own, which polls a non-blocking listener and its
 * connections about once a millisecond. The test's thread sets or clears the reply, and the
 * serving thread reads it and lists the requests, both under the mutex. A connection stays open
 * until its request is whole and there is a reply, and is then answered and closed.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace {

// A request is whole once the body has arrived after the blank line. With that line at 50 and a
// length of 10, it takes 50 + 4 + 10 = 64 bytes.
bool IsWhole(const std::string& request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t end = request.find(kBlankLine);
    if (end == std::string::npos) return false;
    const size_t field = request.find(kLength);
    // A missing field gives npos, which is above any end, so this one comparison rules out both
    // that and a match inside the body.
    const size_t length = field < end ? std::stoul(request.substr(field + kLength.size())) : 0;
    return request.size() >= end + kBlankLine.size() + length;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The machine's proxy, if it has one, cannot reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, which lets the system choose a free one; getsockname then writes the
    // chosen port back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "the loopback server");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    // The thread starts last, when the listener is ready for it.
    thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    Close();
}

void LoopbackServer::Reply(int status, const std::string& body, const std::string& headers) {
    ReplyRaw(fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                         status, body.size(), headers, body));
}

void LoopbackServer::ReplyRaw(std::string bytes) {
    const std::lock_guard lock(mutex_);
    reply_ = std::move(bytes);
}

void LoopbackServer::Stall() {
    const std::lock_guard lock(mutex_);
    reply_.reset();
}

void LoopbackServer::Close() {
    // A second call, such as the destructor's after a test's own, ends here, so the listener is
    // not closed twice.
    if (!thread_.joinable()) return;
    thread_.request_stop();
    // The thread uses the listener until it ends, so the join comes before the close.
    thread_.join();
    close(listener_);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    std::vector<Connection> connections;
    while (!stop.stop_requested()) {
        if (const int socket = accept(listener_, nullptr, nullptr); socket >= 0) {
            connections.push_back({socket});
        }
        for (Connection& connection : connections) {
            // The -1 marks the connection for the erasure after the loop.
            if (!Attend(connection)) close(std::exchange(connection.socket, -1));
        }
        std::erase_if(connections, [](const Connection& done) { return done.socket < 0; });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const Connection& connection : connections) close(connection.socket);
}

bool LoopbackServer::Attend(Connection& connection) {
    char bytes[4096];
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    // Zero means that the client hung up. A negative count, as when nothing new has come, goes on,
    // so that a request already whole can still get a late reply.
    if (count == 0) return false;
    if (count > 0) connection.received.append(bytes, count);
    if (!IsWhole(connection.received)) return true;

    const std::lock_guard lock(mutex_);
    // Listed once, however many rounds it waits for its reply.
    if (!std::exchange(connection.whole, true)) requests_.push_back(connection.received);
    // Without MSG_NOSIGNAL, a client that has gone would end the whole test process with SIGPIPE.
    if (reply_) send(connection.socket, reply_->data(), reply_->size(), MSG_NOSIGNAL);
    return !reply_;
}
