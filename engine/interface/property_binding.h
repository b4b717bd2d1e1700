#pragma once
// Setting published properties of widgets from interface descriptions and from the game's code:
// values given as text, as stored records or as variants, and events bound by name to the
// published handlers of the main window.
#include <string>

#include "engine/core/game_data.h"
#include "engine/reflect/reflect.h"

namespace gp {

class TStream;

// Longest method name the look-up accepts.
inline constexpr size_t kMaxMethodNameLength = 255;
// Nested objects a dotted path may pass through.
inline constexpr int kMaxPropertyPathDepth = 16;

// Looks up the main window's published method `methodName` (case-insensitive) and, when the
// widget publishes an event property `propertyName` of the same event type, sets it to that
// method with the main window as its object. False, and nothing changes, when either is missing
// or the handler is written for another event type.
bool BindEventByName(reflect::Reflected* mainWindow, reflect::Reflected& widget, const std::string& methodName,
                     const std::string& propertyName);

// Applies a value given as text by the property's kind: integers and characters as decimal
// numbers (EConvertError "'<text>' is not a valid integer value" otherwise), enumerations by
// element name (-1 for a name the type lacks), reals as decimal numbers (a bad one leaves the
// property as it was), strings and variants as they are, events through BindEventByName with
// `propertyName`; other kinds are left alone.
void SetPropertyFromText(reflect::Reflected& widget, const reflect::PropertyInfo& prop, const std::string& value,
                         reflect::Reflected* mainWindow, const std::string& propertyName);

// A long string of a widget record, which must be there in full (EReadError otherwise).
std::string ReadRecordText(TStream& stream);

// Reads the stored value of one property of a widget record: two long strings for the kinds the
// records store (a value applied only when the stored name is the property's exact name; class
// values skipped; an event bound by the stored property name), nothing for the other kinds.
// EReadError when the stream ends inside the value.
void ReadPropertyValue(reflect::Reflected& widget, const reflect::PropertyInfo& prop, TStream& stream,
                       reflect::Reflected* mainWindow);

// A value for SetPropertyByPath: a variant, or a published method of the form for events.
struct TPathValue {
  TPathValue(TVariant v) : value(std::move(v)) {}  // NOLINT: values convert implicitly
  TPathValue(int32_t v) : value(v) {}              // NOLINT
  TPathValue(const char* v) : value(std::string(v)) {}  // NOLINT
  TPathValue(std::string v) : value(std::move(v)) {}     // NOLINT
  static TPathValue Method(const reflect::MethodInfo* method) {
    TPathValue v{TVariant{}};
    v.method = method;
    return v;
  }
  TVariant value;
  const reflect::MethodInfo* method = nullptr;
};

// Sets the property named by a dotted path ("Font.Charset"): false when a part of the path names
// no published property (or no object to go on with). Integers take the value as an integer,
// enumerations by name (an unknown name shows an empty message box and sets -1), reals as a
// real, strings as text; an event takes the method with `form` as its object when both are given
// and the event types agree. Conversion errors (EConvertError, ERangeError) propagate.
bool SetPropertyByPath(reflect::Reflected* form, reflect::Reflected& object, const std::string& path,
                       const TPathValue& value);

}  // namespace gp
