#pragma once
// Interface descriptions: streams that list widgets by class name with the values of their
// published properties, in a text form ("object" lines, "name=value" lines, "end") and a record
// form (typed values in the order of each class's property table). Both start with the 136-byte
// "ZQK" header. The widgets are made by a factory (the engine's widget classes, or test classes)
// and stay with their parents; events are bound by name to the main window's handlers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/level_stream.h"
#include "engine/data/stream.h"
#include "engine/reflect/reflect.h"

namespace gp {

class TGPKernel;

// Creates the widgets a description names.
class IWidgetFactory {
 public:
  virtual ~IWidgetFactory() = default;
  // A new widget of `className` (exact letters) with `parent` (nullptr: the kernel) as its owner;
  // nullptr when the factory has no class of that name.
  virtual reflect::Reflected* CreateWidget(const std::string& className, reflect::Reflected* parent) = 0;
};

// Widgets nested deeper than this are refused.
inline constexpr int kMaxInterfaceDepth = 32;

class TBaseInterfacesStream {
 public:
  // Where the description comes from: the archive positioned at its item, or else the file.
  struct Source {
    std::string fileName;        // a system path; used when there is no archive
    TStream* archive = nullptr;  // not owned
    uint16_t mode = fm::OpenRead;
  };
  struct Context {
    TGPKernel* kernel = nullptr;
    reflect::Reflected* mainWindow = nullptr;
    IWidgetFactory* factory = nullptr;
    reflect::Reflected* parent = nullptr;  // the record form's parent; nullptr: the kernel
  };

  // The text form. Without a kernel: EFLInterfacesCreat "Ошибка при создании Interfaces Kernel=nil".
  // A header with another signature or a version other than 1: EFLReadHeder
  // "Ошибка заголовка файла <file>." In mode fm::Create nothing is read and the caller's header is
  // kept; otherwise the header read is copied into `header`. A class the factory does not know:
  // EFLInterfacesCreat "Неизвестный тип <class>" (widgets made before stay with their parents).
  static std::unique_ptr<TBaseInterfacesStream> Create(const Source& source, const Context& context,
                                                       TLevelHeader& header);
  // The record form: the same steps with the string list and the widget records, the kernel in
  // state 6 while they are read (its state restored afterwards, also on failure). A stream that
  // ends inside a record: EReadError.
  static std::unique_ptr<TBaseInterfacesStream> CreateBinary(const Source& source, const Context& context,
                                                             TLevelHeader& header);

  const std::vector<std::string>& Strings() const { return strings_; }
  // The top-level widgets made, in order (owned by their parents).
  const std::vector<reflect::Reflected*>& Widgets() const { return widgets_; }
  const std::string& FileName() const { return fileName_; }  // without its extension
  int32_t Version() const { return version_; }
  const TLevelHeader& Header() const { return header_; }

 private:
  TBaseInterfacesStream(const Source& source, const Context& context, TLevelHeader& header);
  void ReadText();
  void ReadRecords();
  reflect::Reflected* ReadTextWidget(const std::string& objectLine, reflect::Reflected* parent, int depth);
  reflect::Reflected* ReadRecordWidget(reflect::Reflected* parent, int depth);
  reflect::Reflected* MakeWidget(const std::string& className, reflect::Reflected* parent, int depth);

  std::unique_ptr<TStream> ownStream_;
  TStream* stream_ = nullptr;
  std::string fileName_;
  std::vector<std::string> strings_;
  std::vector<reflect::Reflected*> widgets_;
  int32_t version_ = 0;
  Context context_;
  TLevelHeader header_;
  bool reading_ = true;
};

}  // namespace gp
