#pragma once

#include <string>
#include <utility>

#include "base/Host.h"

// A host editor that holds one page in memory, for running commands in a benchmark.
class PageHost : public zendal::Host {
  public:
    PageHost(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

    std::string FILENAME() override { return path_; }
    const std::string& Text() override { return text_; }
    void beginupdate() override {}
    void SelectAll() override {}
    void InsertText(std::string text, bool) override { text_ = std::move(text); }
    void endupdate() override {}
    void AddAppToolbutton(const std::string&, const std::string&, const std::string&,
                          const std::string&) override {}

  private:
    std::string path_;
    std::string text_;
};
