#pragma once
// Web requests through libcurl's multi interface, advanced once a frame on the main thread (no
// threads). A request is sent by SendWebRequest and read once isDone(); destroying it, also while it
// waits (an abandoned routine drops its request), cancels the transfer.
//
// Limits, so no answer can reach further than a short text: only "http" and "https", no redirect
// followed (a 3xx answer is an error), an answer over kMaxAnswerBytes cut off as an error, a status
// of 400 or more an error; certificate checks stay on. A URL of another form fails at once, opening
// no connection.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a finished request gives: its outcome, the answer's status and text, or the error text.
struct WebResponse {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };
    static constexpr std::size_t kMaxAnswerBytes = 1 << 20;

    Result result = Result::InProgress;
    long responseCode = 0;
    std::string text;   // the answer; empty unless Success
    std::string error;  // empty on Success

    bool failed() const { return result == Result::ConnectionError || result == Result::ProtocolError; }

    // The judgement of an answer that arrived whole: the status and size limits above.
    static WebResponse FromAnswer(long status, std::string body);
    static WebResponse Failure(std::string error, long status = 0);
};

class WebRequest {
public:
    // A POST of `body`; nothing is sent before SendWebRequest.
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds for the whole transfer; 0 waits as long as libcurl does.
    void set_timeout(int seconds) { m_timeoutSeconds = seconds; }
    int timeout() const { return m_timeoutSeconds; }
    const std::string& url() const { return m_url; }
    const std::string& body() const { return m_body; }

    // Starts the transfer; once only.
    void SendWebRequest();
    bool isDone() const { return m_response.result != WebResponse::Result::InProgress; }
    const WebResponse& response() const { return m_response; }

    // Transfers in flight, for tests and the benchmark.
    static std::size_t inFlight();

private:
    friend class WebRequests;
    WebRequest(std::string url, std::string body) : m_url(std::move(url)), m_body(std::move(body)) {}
    void Finish(int curlCode);

    std::string m_url, m_body;
    std::vector<std::pair<std::string, std::string>> m_headers;
    int m_timeoutSeconds = 0;
    bool m_sent = false;
    void* m_easy = nullptr;     // CURL*
    void* m_headerList = nullptr;  // curl_slist*
    std::string m_answer;
    bool m_oversized = false;
    std::pair<std::string*, bool*> m_sink{nullptr, nullptr};  // the write callback's target
    char m_errorBuffer[256] = {};
    WebResponse m_response;
};

}  // namespace engine
