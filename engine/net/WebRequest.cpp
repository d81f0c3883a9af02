/*
 * Sends POST requests through a libcurl that is opened at run time and turns each outcome into a
 * WebResponse. SendWebRequest checks the library and the address, sets up an easy handle and hands
 * the request to the shared multi handle. The frame update drives the transfers, Collect gathers
 * the answer in the request, and Finish judges the result once libcurl reports the transfer done.
 * Pointers into the request stay with libcurl during the transfer, so the destructor detaches the
 * handle before the members go.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

namespace {

// libcurl is opened on the first request, not linked: with the TLS, name and login libraries it
// loads it is megabytes of mapped pages, resident from the start in a game that may never go online.
struct CurlApi {
    bool ok = false;
    // decltype takes only the type of each libcurl function, so the program gets no link-time
    // reference to it.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
};

// Loaded once; `ok` false (logged once) when the library or one of its functions is missing.
const CurlApi& Curl() {
    static const CurlApi api = [] {
        CurlApi a;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            Debug::LogError(std::string("WebRequest: cannot load libcurl (") + (why ? why : "not found") + ")");
            return a;
        }
        bool all = true;
        // Looks up one function by name. A missing one is logged and the search goes on, so a
        // single run names them all.
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) Debug::LogError(std::string("WebRequest: libcurl has no ") + name);
            all = all && fn;
        };
        get(a.global_init, "curl_global_init");
        get(a.multi_init, "curl_multi_init");
        get(a.multi_add_handle, "curl_multi_add_handle");
        get(a.multi_remove_handle, "curl_multi_remove_handle");
        get(a.multi_perform, "curl_multi_perform");
        get(a.multi_info_read, "curl_multi_info_read");
        get(a.url, "curl_url");
        get(a.url_set, "curl_url_set");
        get(a.url_get, "curl_url_get");
        get(a.url_cleanup, "curl_url_cleanup");
        get(a.free, "curl_free");
        get(a.easy_init, "curl_easy_init");
        get(a.easy_setopt, "curl_easy_setopt");
        get(a.easy_getinfo, "curl_easy_getinfo");
        get(a.easy_strerror, "curl_easy_strerror");
        get(a.easy_cleanup, "curl_easy_cleanup");
        get(a.slist_append, "curl_slist_append");
        get(a.slist_free_all, "curl_slist_free_all");
        // global_init is called only when every lookup succeeded; otherwise its pointer may be
        // null.
        a.ok = all && a.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return a;
    }();
    return api;
}

}  // namespace

// The one multi handle and the transfers on it, advanced from the frame loop.
class WebRequests {
public:
    static WebRequests& S() {
        // Never deleted, so a request destroyed late in the program's exit can still reach it
        // through Stop.
        static WebRequests* s = new WebRequests();
        return *s;
    }
    void Start(WebRequest* r) {
        Curl().multi_add_handle(m_multi, static_cast<CURL*>(r->m_easy));
        m_active.push_back(r);
        PlayerLoop::WakeWithin(0);
    }
    void Stop(WebRequest* r) {
        // A finished transfer has already left the list, so a later Stop from the destructor does
        // nothing.
        auto it = std::find(m_active.begin(), m_active.end(), r);
        if (it == m_active.end()) return;
        m_active.erase(it);
        Curl().multi_remove_handle(m_multi, static_cast<CURL*>(r->m_easy));
    }
    std::size_t size() const { return m_active.size(); }
    bool ready() const { return m_multi != nullptr; }

private:
    WebRequests() {
        // Without the library m_multi stays null, ready() is false and SendWebRequest never gets
        // as far as Start.
        if (Curl().ok) m_multi = Curl().multi_init();
        PlayerLoop::onUpdate().Add([this] { Update(); });
    }
    void Update() {
        if (m_active.empty()) return;
        int running = 0;
        Curl().multi_perform(m_multi, &running);
        int queued = 0;
        while (CURLMsg* msg = Curl().multi_info_read(m_multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(m_active.begin(), m_active.end(),
                                   [&](WebRequest* r) { return r->m_easy == msg->easy_handle; });
            if (it == m_active.end()) continue;
            WebRequest* r = *it;
            const CURLcode code = msg->data.result;
            Stop(r);  // msg is not read after this
            r->Finish(code);
        }
        // A transfer in flight needs frames to move on, but not a busy loop while a server thinks.
        if (!m_active.empty()) PlayerLoop::WakeWithin(0.01);
    }

    CURLM* m_multi = nullptr;
    std::vector<WebRequest*> m_active;
};

namespace {

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<std::pair<std::string*, bool*>*>(user);
    // The size is checked before appending, so the text never passes the limit: 1,048,000 bytes
    // held plus 576 fit exactly, plus 577 do not. The flag lets Finish tell this from other write
    // errors.
    const size_t n = size * count;
    if (state->first->size() + n > WebResponse::kMaxAnswerBytes) {
        *state->second = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    state->first->append(data, n);
    return n;
}

// True for an absolute "http" or "https" address with a host; anything else is not sent.
bool Addressable(const std::string& url) {
    const CurlApi& curl = Curl();
    CURLU* u = curl.url();
    // With no flags libcurl guesses no scheme, so "host/path" is refused here.
    bool ok = u && curl.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && curl.url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
         curl.url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    // The && chain guards the pointers: scheme and host are read only when both url_get calls
    // filled them.
    ok = ok && (std::string(scheme) == "http" || std::string(scheme) == "https") && host[0] != '\0';
    curl.free(scheme);
    curl.free(host);
    curl.url_cleanup(u);
    return ok;
}

}  // namespace

// The status is judged before the size, so a 500 with a long body reports the 500. A 204 with an
// empty body is a Success, and a 302 ends as a ProtocolError.
WebResponse WebResponse::FromAnswer(long status, std::string body) {
    if (status >= 300 && status < 400) return Failure("Redirect not followed (HTTP " + std::to_string(status) + ")", status);
    if (status < 200 || status >= 300) return Failure("HTTP error " + std::to_string(status), status);
    if (body.size() > kMaxAnswerBytes) return Failure("Answer over 1 MiB cut off", status);
    WebResponse r;
    r.result = Result::Success;
    r.responseCode = status;
    r.text = std::move(body);
    return r;
}

WebResponse WebResponse::Failure(std::string error, long status) {
    WebResponse r;
    r.result = status > 0 ? Result::ProtocolError : Result::ConnectionError;
    r.responseCode = status;
    r.error = error.empty() ? std::string("Request failed") : std::move(error);
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(url), std::move(body)));
}

WebRequest::~WebRequest() {
    // The handle must leave the multi handle before it is cleaned up, and the header list is freed
    // last because the easy handle points to it. A request that was never sent has neither and
    // does not load libcurl.
    if (m_easy) {
        WebRequests::S().Stop(this);
        Curl().easy_cleanup(static_cast<CURL*>(m_easy));
    }
    if (m_headerList) Curl().slist_free_all(static_cast<curl_slist*>(m_headerList));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    for (auto& [n, v] : m_headers)
        if (n == name) {
            v = value;
            return;
        }
    m_headers.emplace_back(name, value);
}

std::size_t WebRequest::inFlight() { return WebRequests::S().size(); }

void WebRequest::SendWebRequest() {
    if (m_sent) return;
    // Set before the checks, so a request that failed to start cannot be sent again.
    m_sent = true;
    const CurlApi& curl = Curl();  // loads and initialises libcurl before any other call
    if (!curl.ok || !WebRequests::S().ready()) {
        m_response = WebResponse::Failure("Cannot start the request");
        return;
    }
    WebRequests& requests = WebRequests::S();
    if (!Addressable(m_url)) {
        m_response = WebResponse::Failure("Cannot resolve destination host: not an http or https address");
        return;
    }
    CURL* easy = curl.easy_init();
    if (!easy) {
        m_response = WebResponse::Failure("Cannot start the request");
        return;
    }
    m_easy = easy;
    curl_slist* headers = nullptr;
    for (const auto& [n, v] : m_headers) headers = curl.slist_append(headers, (n + ": " + v).c_str());
    // An empty "Expect:" keeps libcurl from waiting for a "100 Continue" a server may never send.
    headers = curl.slist_append(headers, "Expect:");
    m_headerList = headers;
    // libcurl gets the address of m_sink, which in turn points at two members, so the request must
    // stay in place until the transfer is over.
    m_sink = {&m_answer, &m_oversized};
    curl.easy_setopt(easy, CURLOPT_URL, m_url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy the body: m_body must stay unchanged during the transfer. The size is
    // given apart, so zero bytes in the body are sent too.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, m_body.data());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size()));
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Refuses an answer whose declared length is over the limit; Collect covers one that declares
    // none.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebResponse::kMaxAnswerBytes));
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &m_sink);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // setopt takes variable arguments, so the int must be widened to the long that libcurl reads.
    if (m_timeoutSeconds > 0) curl.easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(m_timeoutSeconds));
    requests.Start(this);
}

void WebRequest::Finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    Curl().easy_getinfo(static_cast<CURL*>(m_easy), CURLINFO_RESPONSE_CODE, &status);
    // Comes before the general error case, because cutting an answer off also ends the transfer
    // with an error code. With status 200 this is a ProtocolError.
    if (m_oversized || code == CURLE_FILESIZE_EXCEEDED) {
        m_response = WebResponse::Failure("Answer over 1 MiB cut off", status);
    } else if (code != CURLE_OK) {
        // No status is passed, so a broken transfer is a ConnectionError even if a status line had
        // arrived. The buffer's text is preferred; when libcurl wrote none, the general text for
        // the code serves.
        m_response = WebResponse::Failure(m_errorBuffer[0] ? std::string(m_errorBuffer) : Curl().easy_strerror(code));
    } else {
        m_response = WebResponse::FromAnswer(status, std::move(m_answer));
    }
    m_answer.clear();
}

}  // namespace engine
