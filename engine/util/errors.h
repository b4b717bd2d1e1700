#pragma once
// The engine's exception classes and the fixed texts of the common run-time errors.
#include <stdexcept>
#include <string>

namespace gp {

// Base of every exception the engine raises; the message is the fixed text, already filled in.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// "List index out of bounds (%d)".
class EListError : public Exception {
 public:
  explicit EListError(long long index);
  using Exception::Exception;
};

// "'%s' is not a valid integer value" and the other conversion errors.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A number outside the range its destination can hold.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// "Cannot assign a %s to a %s".
class EConvertAssign : public EConvertError {
 public:
  EConvertAssign(const std::string& source, const std::string& target);
};

// Throws EListError unless 0 <= index < count.
void CheckListIndex(long long index, long long count);

// The integer value of a decimal text (leading and trailing blanks allowed, optional sign,
// "$" hexadecimal as the engine's data writes it); throws EConvertError
// "'<text>' is not a valid integer value" otherwise or when it does not fit 32 bits.
int StrToInt(const std::string& text);

}  // namespace gp
