/*
 * Splits comma-separated text into rows of fields in one forward pass. Read alternates between
 * ReadField, which consumes a field, and the separator it stopped on, which continues or closes
 * the row. The cursor pos_ is shared by both, row_ gathers the open row and rows_ the finished
 * ones. Read moves the rows out, so a reader serves a single call.
 */
#include "core/translation_sync/csv.h"

#include "engine/log.h"

namespace {
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  std::optional<CsvRows> Read() {
    while (pos_ < text_.size()) {
      if (!ReadField()) return std::nullopt;
      if (pos_ >= text_.size()) break;
      const char separator = text_[pos_++];
      if (separator == ',') {
        // A comma at the very end still opens one last, empty field.
        if (pos_ == text_.size()) row_.emplace_back();
        continue;
      }
      if (separator == '\r') ++pos_;  // the LF of CR LF
      EndRow();
    }
    // Keeps a last line that has no line end; after a final line end row_ is already empty.
    if (!row_.empty()) EndRow();
    return std::move(rows_);
  }

 private:
  // Needs pos_ inside the text. A CR without an LF after it counts as ordinary text.
  bool AtRowEnd() const {
    const char c = text_[pos_];
    return c == '\n' || (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }

  // Reads one field and leaves pos_ on the separator after it (or at the end).
  bool ReadField() {
    std::string field;
    if (text_[pos_] == '"') {
      const std::size_t opened = pos_++;
      for (;;) {
        if (pos_ >= text_.size()) {
          eng::LogWrite("CSV: quoted field opened at byte " + std::to_string(opened) +
                        " is never closed; sheet ignored");
          return false;
        }
        const char c = text_[pos_++];
        if (c != '"') {
          field += c;
        } else if (pos_ < text_.size() && text_[pos_] == '"') {
          // A doubled quote stands for one: "a""b" in the sheet yields a"b.
          field += '"';
          ++pos_;
        } else {
          break;
        }
      }
    }
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtRowEnd()) field += text_[pos_++];
    row_.push_back(std::move(field));
    return true;
  }

  void EndRow() { rows_.push_back(std::move(row_)); row_.clear(); }

  std::string_view text_;
  std::size_t pos_ = 0;
  CsvRow row_;
  CsvRows rows_;
};
}  // namespace

std::optional<CsvRows> ParseCsv(std::string_view text) { return CsvReader(text).Read(); }
