#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of this machine, which gives every request the same answer.
/// Until it is given one, it stalls.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// As "http://127.0.0.1:port/".
    const std::string& Url() const { return url_; }

    /// Also answers the requests that are waiting. Each of `headers` ends in "\r\n".
    void Reply(int status, const std::string& body, const std::string& headers = "");
    /// Sends these bytes, whatever they are, and hangs up.
    void ReplyRaw(std::string bytes);
    /// Takes requests and says nothing.
    void Stall();
    /// Refuses connections from now on.
    void Close();

    /// The whole text of each request so far.
    std::vector<std::string> Requests() const;

private:
    struct Connection {
        int socket;
        std::string received{};
        bool whole = false;
    };

    void Serve(const std::stop_token& stop);
    /// False when the connection is finished with.
    bool Attend(Connection& connection);

    int listener_;
    std::string url_;
    mutable std::mutex mutex_;
    std::optional<std::string> reply_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};
