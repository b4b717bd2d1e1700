#pragma once
// The folder that downloaded advertisement files live in. Every name is a safe relative name,
// nothing is written through a link, and each file is replaced atomically.
#include <string>

namespace Vexa {

class DownloadFolder {
 public:
  explicit DownloadFolder(std::string root) : root_(std::move(root)) {}
  const std::string& Root() const { return root_; }

  // The path of `relative` inside the folder; empty when the name is not safe.
  std::string PathOf(const std::string& relative) const;
  // True when `relative` is a regular file inside the folder, reached through no link.
  bool Has(const std::string& relative) const;
  // Creates the folders of `relative` one by one and replaces the file with `bytes`.
  bool Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string root_;
};

}  // namespace Vexa
