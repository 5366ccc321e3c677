#include "core/identity/CryptoPrimitives.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace core::crypto {
namespace {

const unsigned char* U(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view key,
                                     std::string_view iv, std::string_view bytes, bool padding) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !cipher) return std::nullopt;
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, U(key), iv.empty() ? nullptr : U(iv), enc) != 1) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    std::string out(bytes.size() + static_cast<size_t>(EVP_CIPHER_block_size(cipher)), '\0');
    int written = 0;
    int last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, U(bytes), static_cast<int>(bytes.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

std::string LowerHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), U(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastQuad = i + 4 == text.size();
        int pad = 0;
        if (lastQuad && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        uint32_t quad = 0;
        for (size_t j = 0; j < 4; ++j) {
            int v = 0;
            if (j < 4 - static_cast<size_t>(pad)) {
                v = SextetOf(text[i + j]);
                if (v < 0) return std::nullopt;
            }
            quad = (quad << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<char>((quad >> 16) & 0xff));
        if (pad < 2) out.push_back(static_cast<char>((quad >> 8) & 0xff));
        if (pad < 1) out.push_back(static_cast<char>(quad & 0xff));
    }
    return out;
}

std::optional<std::string> TripleDesEcb(Direction direction, std::string_view key16, std::string_view bytes) {
    if (key16.size() != 16) return std::nullopt;
    return RunCipher(EVP_des_ede_ecb(), direction, key16, {}, bytes, true);
}

std::optional<std::string> Aes256CbcRaw(Direction direction, std::string_view key32, std::string_view iv16,
                                        std::string_view bytes) {
    if (key32.size() != 32 || iv16.size() != 16 || bytes.size() % 16 != 0) return std::nullopt;
    return RunCipher(EVP_aes_256_cbc(), direction, key32, iv16, bytes, false);
}

}  // namespace core::crypto
