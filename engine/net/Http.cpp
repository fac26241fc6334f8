/*
 * Runs each request on a worker thread with curl while a task on the caller's side looks once a
 * frame whether it is done. `Send` owns the request and the response, `Transfer` sets up one curl
 * handle, and `Perform` drives it in short waits so that it can be stopped. Failures come back as
 * a `Response` with status 0 and a text.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <thread>

namespace Engine::Http {
namespace {

constexpr long kMostRedirects = 5;
/// How long an application that is ending may have to wait for a request to notice.
constexpr int kStopCheckMilliseconds = 20;

struct Request {
    std::string url;
    /// Makes it a POST.
    std::optional<Form> form;
    Limits limits;
};

// Handed to `Receive` through curl. `tooLarge` lets `Transfer` tell a reply over the limit from
// other write errors.
struct Download {
    std::string body;
    size_t limit;
    bool tooLarge = false;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10 and
    // 8 bytes held, a piece of 3 is refused whole.
    download.tooLarge = count > download.limit - download.body.size();
    // Taking fewer bytes than were offered makes curl end the transfer with an error.
    if (download.tooLarge) return 0;
    download.body.append(bytes, count);
    return count;
}

std::string Encode(CURL* curl, const Form& form) {
    const auto escape = [&](const std::string& text) {
        // Curl allocates the escaped text, so curl has to free it. A name "a b" with the value
        // "1&2" becomes "a%20b=1%262".
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size())), curl_free);
        return std::string(escaped ? escaped.get() : "");
    };
    std::string body;
    for (const auto& [name, value] : form) {
        body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    }
    return body;
}

/// Like `curl_easy_perform`, which cannot be told to stop.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                      curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        // Returns early when the connection has something to do; the time only bounds how late a
        // stop is noticed.
        curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
    // Without a message the transfer was still under way, so it counts as aborted. The result is
    // copied here because removing the handle invalidates the message.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

Response Transfer(const Request& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {0, {}, curl_easy_strerror(CURLE_FAILED_INIT)};

    Download download{{}, request.limits.bodyBytes};
    const bool isSecure = curl_strnequal(request.url.c_str(), "https:", 6);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Holds for redirects as well: a request that starts with https cannot be led on to http.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which do not go together with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // To curl, 0 means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max<long>(request.limits.time.count(), 1));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    if (request.form) {
        // Curl copies the text, so the temporary may go. Setting it also makes the request a POST,
        // even with an empty form.
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, Encode(curl, *request.form).c_str());
    }

    if (const CURLcode result = Perform(curl, stop); result != CURLE_OK) {
        // A part of a body that did arrive is dropped. A status such as 404 does not come here: it
        // is a whole reply.
        return {0, {}, download.tooLarge ? "The reply is too large" : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.body), {}};
}

Task<Response> Send(Request request) {
    // Runs once, before the first worker starts.
    [[maybe_unused]] static const CURLcode kReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    Response response;
    std::atomic<bool> done = false;
    // When the task is dropped, as at the end of the application, this stops and joins first.
    const std::jthread worker([&](const std::stop_token& stop) {
        response = Transfer(request, stop);
        // Set last: whoever sees it true also sees the finished response.
        done = true;
    });
    do {
        co_await NextFrame{};
    } while (!done);
    co_return response;
}

}  // namespace

Task<Response> Get(std::string url, Limits limits) {
    return Send({std::move(url), std::nullopt, limits});
}

Task<Response> Post(std::string url, const Form& form, Limits limits) {
    // The form is copied into the request before this returns, so the caller's may go.
    return Send({std::move(url), form, limits});
}

}  // namespace Engine::Http
