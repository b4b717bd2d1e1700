#pragma once
// Game variables: typed values (score, level, lives, frames per second, difficulty, prizes) shared
// by the game rules, the engine and the HUD widgets that show them.
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/reflect/reflect.h"

namespace gp {

enum class TGPFieldType : uint8_t {
  ftNo, ftString, ftInteger, ftBoolean, ftFloat, ftDate, ftTime, ftBytes, ftMemo, ftGraphic, ftArray
};

// The value a field reads and writes: nothing, an integer, a boolean, a real or a text.
using TVariant = std::variant<std::monostate, int32_t, bool, double, std::string>;

// Conversions of a variant the way the fields need them; throw EConvertError for a text that is
// not a number and ERangeError for a real outside 32 bits.
int32_t VariantToInt(const TVariant& v);
double VariantToDouble(const TVariant& v);

class TGPField;

// A widget a field is bound to: clearing the variables makes it forget its field.
class TGPFieldHolder {
 public:
  virtual ~TGPFieldHolder() = default;
  virtual void ForgetField(TGPField* field) = 0;
};

// Published: Value, a variant given as text (a whole number, a real, "True"/"False" or any other
// text); reading it is GetValue, writing it SetValue.
class TGPField : public reflect::Reflected {
 public:
  explicit TGPField(TGPFieldType kind);
  TGPField(const TGPField&) = delete;
  TGPField& operator=(const TGPField&) = delete;

  TGPFieldType Kind() const { return kind_; }
  // Bytes held: 4, 1, 8, 4 x the element count for arrays, 0 for the kinds that hold nothing.
  int Size() const { return size_; }
  bool Changed() const { return changed_; }
  TGPFieldHolder* Widget() const { return widget_; }
  void SetWidget(TGPFieldHolder* widget) { widget_ = widget; }

  // Integer kinds take the value as an integer (booleans their low byte), floats as a double,
  // arrays append it (0..255 also join the member set). Changed := true for every kind.
  void SetValue(const TVariant& v);
  // Nothing written yet: integer 0. Arrays give their first element. Changed := false.
  TVariant GetValue();
  // Decimal for integers, "true"/"false", up to 15 significant digits for floats; other kinds
  // leave `text` as it is.
  void AsText(std::string& text) const;
  std::string AsText() const;

  int GetCount() const;
  TVariant GetElement(int i) const;  // -1 outside 0..count - 1
  void ClearList();                  // arrays only: no elements, no members
  const std::bitset<256>& Members() const { return members_; }

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 private:
  TGPFieldHolder* widget_ = nullptr;
  bool written_ = false;
  int32_t intValue_ = 0;
  uint8_t boolValue_ = 0;
  double floatValue_ = 0.0;
  std::vector<int32_t> elements_;
  TGPFieldType kind_;
  int size_ = 0;
  bool changed_ = false;
  int elementIndex_ = 0;
  std::bitset<256> members_;
};

// Nil-safe forms used by the engine and the game.
bool TrySetValue(TGPField* field, const TVariant& v);  // false for nil
TVariant TryGetValue(TGPField* field);                 // -1 for nil
int TryGetCount(TGPField* field);                      // -1 for nil
void TryClearList(TGPField* field);
std::bitset<256> TryGetMembers(TGPField* field);      // empty for nil

// The game's references to its variables, forgotten whenever the variables are cleared.
struct TGameVariables {
  TGPField* fd_FPS = nullptr;
  TGPField* fd_Count = nullptr;  // score
  TGPField* fd_Level = nullptr;
  TGPField* fd_Life = nullptr;
  TGPField* fd_Prizes = nullptr;
  TGPField* fd_Count_1 = nullptr;
  TGPField* fd_Difficulty = nullptr;
  TGPField* fd_Extra1 = nullptr;
  TGPField* fd_Extra2 = nullptr;
  void Forget() { *this = TGameVariables{}; }
};

// The kernel's list of variables; it owns them.
class TGPData {
 public:
  TGPData() = default;
  ~TGPData();
  TGPData(const TGPData&) = delete;
  TGPData& operator=(const TGPData&) = delete;

  // Creates a field of the kind bound to the widget, appends it and hands it back; result 0.
  int AddField(TGPFieldHolder* widget, TGPFieldType kind, TGPField*& field);
  TGPField* AddField(TGPFieldHolder* widget, TGPFieldType kind);
  void Add(std::unique_ptr<TGPField> field);
  TGPField* GetItem(int i) const;  // EListError for a bad index
  int Count() const { return static_cast<int>(fields_.size()); }
  // Every bound widget forgets its field, the fields are freed, the game's references forgotten.
  void Clear();

  TGameVariables refs;

 private:
  std::vector<std::unique_ptr<TGPField>> fields_;
};

}  // namespace gp
