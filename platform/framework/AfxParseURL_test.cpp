#include "platform/framework/AfxParseURL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Parts {
    BOOL ok;
    DWORD service;
    std::string server;
    std::string object;
    INTERNET_PORT port;
};

Parts Parse(const char* url) {
    DWORD service = 12345;
    CString server = "old";
    CString object = "old";
    INTERNET_PORT port = 999;
    BOOL ok = AfxParseURL(url, service, server, object, port);
    return {ok, service, std::string(server.view()), std::string(object.view()), port};
}

TEST(AfxParseURLTest, SplitsServerObjectAndPortOfWebAddresses) {
    Parts page = Parse("http://www.example.cn/quorra/main.asp?V=180&x=%41#top");
    EXPECT_TRUE(page.ok);
    EXPECT_EQ(page.service, static_cast<DWORD>(AFX_INET_SERVICE_HTTP));
    EXPECT_EQ(page.server, "www.example.cn");
    EXPECT_EQ(page.object, "/quorra/main.asp?V=180&x=%41#top");
    EXPECT_EQ(page.port, 80);

    Parts local = Parse("HTTP://user:secret@127.0.0.1:8080");
    EXPECT_TRUE(local.ok);
    EXPECT_EQ(local.server, "127.0.0.1");
    EXPECT_EQ(local.object, "/");
    EXPECT_EQ(local.port, 8080);

    Parts query = Parse("https://h?q=\xc4\xe3 x");
    EXPECT_EQ(query.service, static_cast<DWORD>(AFX_INET_SERVICE_HTTPS));
    EXPECT_EQ(query.object, "/?q=\xc4\xe3 x");
    EXPECT_EQ(query.port, 443);
    EXPECT_EQ(Parse("ftp://files/a.zip").port, 21);
}

TEST(AfxParseURLTest, RefusesWhatItCannotSplitAndEmptiesTheParts) {
    for (const char* url :
         {"www.example.cn/page", "mailto:a@b", "file://C:/x", "http://:80/", "http:///path",
          "http://h:0/", "http://h:65536/", "http://h:8o/", "http://h:/", ""}) {
        Parts parts = Parse(url);
        EXPECT_FALSE(parts.ok) << url;
        EXPECT_EQ(parts.service, static_cast<DWORD>(AFX_INET_SERVICE_UNK)) << url;
        EXPECT_EQ(parts.server, "") << url;
        EXPECT_EQ(parts.object, "") << url;
        EXPECT_EQ(parts.port, 0) << url;
    }
    DWORD service;
    CString server;
    CString object;
    INTERNET_PORT port;
    EXPECT_FALSE(AfxParseURL(nullptr, service, server, object, port));
}

}  // namespace
