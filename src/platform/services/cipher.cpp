/*
 * Encrypts and decrypts whole strings in memory through OpenSSL's EVP interface. Both directions
 * share one routine and differ only in the flag handed to OpenSSL. The key and vector are checked
 * and copied on construction, and each call builds its own context, so calls share no changing
 * state and equal input gives equal output.
 */
#include "platform/services/cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace tumbleyard {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Cipher::Cipher(std::string_view key, std::string_view vector) : _key(key), _vector(vector) {
    if (key.size() != kKeySize || vector.size() != kBlockSize) {
        throw std::invalid_argument("The cipher needs a key of 32 bytes and a vector of 16");
    }
}

std::string Cipher::Encrypt(std::string_view plain) const {
    return Transform(plain, Direction::Encrypt);
}

std::string Cipher::Decrypt(std::string_view encrypted) const {
    return Transform(encrypted, Direction::Decrypt);
}

std::string Cipher::Transform(std::string_view input, Direction direction) const {
    // OpenSSL takes the length as an int; the margin of one block lets the padded total fit in one
    // too.
    if (input.size() > std::numeric_limits<int>::max() - kBlockSize) throw std::runtime_error("Too much to cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes of text become 16, and 16 become 32.
    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first step that fails. The final step writes after the body: the last
    // padded block when encrypting, or what is left once the padding is checked and stripped when
    // decrypting.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(_key), Bytes(_vector),
                          static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1;
    if (!succeeded) throw std::runtime_error("The cipher rejected its input");

    output.resize(static_cast<size_t>(bodySize) + static_cast<size_t>(tailSize));
    return output;
}

}  // namespace tumbleyard
