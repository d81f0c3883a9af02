/*
 * A background thread accepts connections one at a time, reads each request to its end, stores it
 * and sends back a copy of the current reply. The test's thread sets replies and reads the stored
 * requests; one mutex guards both. The destructor stops and joins the thread before it closes any
 * socket.
 */
#pragma once
// A small HTTP server on 127.0.0.1 at a port the system picks, on a thread of its own: it records each
// request and answers with the reply set last (or holds the connection without an answer).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method, path, head, body;
    };
    struct Reply {
        Reply(int status_ = 200, std::string body_ = {}, std::string extra = {}, bool never_ = false)
            : status(status_), body(std::move(body_)), extraHeaders(std::move(extra)), never(never_) {}
        int status = 200;
        std::string body;
        std::string extraHeaders;  // each line ending in "\r\n"
        bool never = false;        // read the request, never answer
    };

    LoopbackHttpServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one; getsockname below reads back which.
        addr.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 16);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, once the socket listens and the port is known, since Serve uses the socket
        // at once.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        m_stop = true;
        // Joined before the closes below, because the thread still uses m_listen and m_held until
        // it ends.
        m_thread.join();
        for (int fd : m_held) ::close(fd);
        ::close(m_listen);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void SetReply(Reply reply) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reply = std::move(reply);
    }
    std::vector<Request> requests() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // The 20 ms timeout lets the loop notice m_stop while no client connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            Handle(fd);
        }
    }
    void Handle(int fd) {
        std::string data;
        char buf[4096];
        size_t headEnd = std::string::npos, want = 0;
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<size_t>(n));
            // Searches all the data so far, so a blank line split across two reads is still found.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const std::string head = Lower(data.substr(0, headEnd));
                const size_t cl = head.find("content-length:");
                // 15 is the length of "content-length:", and stoul skips the space after it. With
                // a 60-byte head and a length of 5, reading ends at 60 + 4 + 5 = 69 bytes.
                want = cl == std::string::npos ? 0 : std::stoul(head.substr(cl + 15));
            }
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + want) break;
        }
        Reply reply;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Request r;
            // A connection that ends before its head is complete is still recorded, with all
            // fields empty.
            if (headEnd != std::string::npos) {
                r.head = data.substr(0, headEnd);
                r.body = data.substr(headEnd + 4);
                const size_t sp1 = r.head.find(' '), sp2 = r.head.find(' ', sp1 + 1);
                r.method = r.head.substr(0, sp1);
                // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, giving the six characters
                // "/a?b=1", query included.
                r.path = r.head.substr(sp1 + 1, sp2 - sp1 - 1);
            }
            // Stored before the answer is sent, so a client that has its reply can already find
            // its request in requests().
            m_requests.push_back(r);
            reply = m_reply;
        }
        if (reply.never) {
            // Kept open so the client goes on waiting; the destructor closes it.
            m_held.push_back(fd);
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nContent-Length: " +
                          std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" +
                          reply.body;
        size_t sent = 0;
        while (sent < out.size()) {
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that
            // would end the test process.
            const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;  // the client hung up, as after an answer it cut off
            sent += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    static std::string Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    Reply m_reply;
    std::vector<Request> m_requests;
    // Used by the server thread alone until the join, so it needs no lock.
    std::vector<int> m_held;
};

}  // namespace test_support
