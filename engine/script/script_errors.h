#pragma once
// Errors of compiled scripts: damaged code (a read past a section's end, a section record
// outside the table, a string too long) and the abort a repeated declaration raises.
#include "engine/util/errors.h"

namespace gp {

class EScriptError : public Exception {
 public:
  using Exception::Exception;
};

class EAbort : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace gp
