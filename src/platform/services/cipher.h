#pragma once

#include <string>
#include <string_view>

namespace tumbleyard {

// AES-256 in CBC mode with PKCS#7 padding.
class Cipher {
public:
    // Throws std::invalid_argument unless the key has 32 bytes and the initialisation vector 16.
    Cipher(std::string_view key, std::string_view vector);

    std::string Encrypt(std::string_view plain) const;
    // Throws std::runtime_error when the bytes are not whole blocks or the padding is wrong.
    std::string Decrypt(std::string_view encrypted) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::string Transform(std::string_view input, Direction direction) const;

    std::string _key;
    std::string _vector;
};

}  // namespace tumbleyard
