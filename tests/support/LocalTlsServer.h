#pragma once
// https for LocalHttpServer: a fresh key and a self-signed certificate for 127.0.0.1, made in
// memory with OpenSSL for each test, and a stream factory that speaks TLS over each connection.
//     testkit::SelfSignedTls tls;
//     testkit::LocalHttpServer server(handler, 30, 200, tls.streams());  // server.url(): https
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <memory>
#include <string>

#include "support/LocalHttpServer.h"

namespace testkit {

class TlsStream : public Stream {
public:
    TlsStream(int fd, SSL_CTX* ctx) : Stream(fd), ssl_(SSL_new(ctx)) { SSL_set_fd(ssl_, fd); }
    ~TlsStream() override {
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    // A client that refuses the certificate ends the handshake here.
    bool accept() override { return SSL_accept(ssl_) == 1; }
    bool buffered() const override { return SSL_pending(ssl_) > 0; }
    long receive(char* buf, size_t n) override { return SSL_read(ssl_, buf, int(n)); }
    long transmit(const char* buf, size_t n) override { return SSL_write(ssl_, buf, int(n)); }

private:
    SSL* ssl_;
};

class SelfSignedTls {
public:
    SelfSignedTls() {
        // OpenSSL writes to the socket without MSG_NOSIGNAL: a client that hangs up must not
        // end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        for (const char* ext :
             {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
            const std::string text = ext;
            const size_t eq = text.find('=');
            X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &v3, text.substr(0, eq).c_str(),
                                                text.substr(eq + 1).c_str());
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        X509_sign(cert, key, EVP_sha256());

        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        pem_.assign(data, size_t(size));
        BIO_free(bio);

        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert);
        SSL_CTX_use_PrivateKey(ctx_, key);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    ~SelfSignedTls() { SSL_CTX_free(ctx_); }
    SelfSignedTls(const SelfSignedTls&) = delete;
    SelfSignedTls& operator=(const SelfSignedTls&) = delete;

    // The certificate, for a client told to trust it.
    const std::string& certificatePem() const { return pem_; }
    // The server must not outlive this object.
    LocalHttpServer::StreamFactory streams() const {
        SSL_CTX* ctx = ctx_;
        return [ctx](int fd) -> std::unique_ptr<Stream> {
            return std::make_unique<TlsStream>(fd, ctx);
        };
    }

private:
    SSL_CTX* ctx_ = nullptr;
    std::string pem_;
};

}  // namespace testkit
