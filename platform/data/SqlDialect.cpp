#include "platform/data/SqlDialect.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/SqlTokenizer.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace SqlDialect {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Rewritten constructs nest inside each other at most this deep; the rewriting recurses once
// per level, so deeper texts are refused instead of exhausting the stack.
constexpr int kMaxNesting = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Whether two characters written side by side where braces stood could read as one token
// ('a' 'b', :p x, a b, - -): only blanks and brackets, commas and semicolons never join.
bool CouldJoin(char before, char after) {
    constexpr std::string_view alone = "(),;";
    return !IsBlank(before) && !IsBlank(after) && alone.find(before) == std::string_view::npos &&
           alone.find(after) == std::string_view::npos;
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// Where an EXTRACT part lies in a date as the database stores it, ISO text "yyyy-mm-dd[ hh:mm:ss]":
// substr arguments "start, length"; nullptr for parts not read here. Reading the digits in place
// gives what strftime gives for such a text, without parsing the date on every row.
const char* IsoDatePart(std::string_view part) {
    if (SameWord(part, "YEAR")) return "1, 4";
    if (SameWord(part, "MONTH")) return "6, 2";
    if (SameWord(part, "DAY")) return "9, 2";
    return nullptr;
}

// Writes the tokens of a statement back, rewriting the constructs SQLite does not know.
// Works on token ranges [begin, end) so that the inside of a rewritten call is itself
// rewritten.
class Translator {
public:
    explicit Translator(std::string_view statement) : tokens_(TokenizeSql(statement)) {
        MatchBrackets();
        text_.reserve(statement.size());
        Write(0, tokens_.size());
    }

    std::string Text() && { return std::move(text_); }

private:
    using Kind = SqlToken::Kind;
    // What the output ends with: a parameter's name, one with its "(..." still open, or other text.
    enum class Tail { Other, Placeholder, OpenPlaceholder };

    // closing_[i] is the index of the ')' or '}' that closes the bracket opened at i.
    void MatchBrackets() {
        closing_.assign(tokens_.size(), kNone);
        std::vector<size_t> open;
        for (size_t i = 0; i < tokens_.size(); ++i) {
            if (IsSymbol(i, '(') || IsSymbol(i, '{')) {
                open.push_back(i);
            } else if (!open.empty() && ((IsSymbol(i, ')') && IsSymbol(open.back(), '(')) ||
                                         (IsSymbol(i, '}') && IsSymbol(open.back(), '{')))) {
                closing_[open.back()] = i;
                open.pop_back();
            }
        }
    }

    bool IsSymbol(size_t i, char symbol) const {
        return i < tokens_.size() && tokens_[i].kind == Kind::Symbol && tokens_[i].text[0] == symbol;
    }

    bool IsWord(size_t i, std::string_view word) const {
        return i < tokens_.size() && tokens_[i].kind == Kind::Word && SameWord(tokens_[i].text, word);
    }

    size_t SkipSpace(size_t i, size_t end) const {
        while (i < end && tokens_[i].kind == Kind::Space) ++i;
        return i;
    }

    // The ')' closing a '(' that follows token i (blanks allowed between); kNone when there is
    // none inside [i, end).
    size_t CallClosing(size_t i, size_t end) const {
        size_t open = SkipSpace(i + 1, end);
        if (!IsSymbol(open, '(') || closing_[open] >= end) return kNone;
        return closing_[open];
    }

    void Write(size_t begin, size_t end) {
        if (++nesting_ > kMaxNesting)
            throw EDatabaseError("Comando SQL com aninhamento excessivo: mais de " + std::to_string(kMaxNesting) +
                                 " níveis de chaves ou funções reescritas.");
        for (size_t i = begin; i < end;) i = WriteFrom(i, end);
        --nesting_;
    }

    // Appends output; right after an escape's brace a blank goes in first when the text on
    // either side of the removed brace would otherwise join into one token. A placeholder's name
    // takes in a "(...)" that follows it, so a '(' after one is kept apart too; a name whose
    // "(..." is still open takes in anything up to a blank, so a blank always goes in after it.
    void Append(std::string_view text) {
        if (text.empty()) return;
        const bool joins = separate_ && !text_.empty() &&
                           (CouldJoin(text_.back(), text.front()) || (tail_ == Tail::Placeholder && text.front() == '('));
        if (joins || (tail_ == Tail::OpenPlaceholder && !IsBlank(text.front()))) text_ += ' ';
        separate_ = false;
        tail_ = Tail::Other;
        text_ += text;
    }

    void WriteTrimmed(size_t begin, size_t end) {
        begin = SkipSpace(begin, end);
        while (end > begin && tokens_[end - 1].kind == Kind::Space) --end;
        Write(begin, end);
    }

    // Writes the construct that starts at token i and returns the index after it.
    size_t WriteFrom(size_t i, size_t end) {
        const SqlToken& token = tokens_[i];
        size_t next = kNone;
        if (token.kind == Kind::Placeholder) {
            Append(":");
            text_ += PlaceholderSpelling(token.text.substr(1));
            tail_ = TailAfter(token);
            return i + 1;
        }
        if (IsWord(i, "EXTRACT")) next = TryExtract(i, end);
        else if (IsWord(i, "CAST")) next = TryCastAsDate(i, end);
        else if (IsWord(i, "UCASE") || IsWord(i, "LCASE")) next = TryCaseFunction(i, end);
        else if (IsSymbol(i, '{')) next = TryEscape(i, end);
        if (next != kNone) return next;
        Append(token.text);
        tail_ = TailAfter(token);
        return i + 1;
    }

    // Whether a token is a parameter as SQLite reads one (":name", or the "@", "#" and "$"
    // forms), and whether its "(..." is still open.
    static Tail TailAfter(const SqlToken& token) {
        const bool parameter = token.kind == Kind::Placeholder ||
                               (token.kind == Kind::Word && std::string_view("@#$").find(token.text.front()) != std::string_view::npos);
        if (!parameter) return Tail::Other;
        const bool open = token.text.find('(') != std::string_view::npos && token.text.back() != ')';
        return open ? Tail::OpenPlaceholder : Tail::Placeholder;
    }

    // EXTRACT(YEAR|MONTH|DAY FROM x) -> CAST(substr(x, 1, 4) AS INTEGER)
    size_t TryExtract(size_t i, size_t end) {
        size_t close = CallClosing(i, end);
        if (close == kNone) return kNone;
        size_t part = SkipSpace(SkipSpace(i + 1, end) + 1, close);
        const char* code = part < close && tokens_[part].kind == Kind::Word ? IsoDatePart(tokens_[part].text) : nullptr;
        size_t from = SkipSpace(part + 1, close);
        if (code == nullptr || !IsWord(from, "FROM")) return kNone;
        Append("CAST(substr(");
        WriteTrimmed(from + 1, close);
        Append(", ");
        Append(code);
        Append(") AS INTEGER)");
        return close + 1;
    }

    // CAST(x AS DATE) -> date(x); casts to other types stay.
    size_t TryCastAsDate(size_t i, size_t end) {
        size_t close = CallClosing(i, end);
        if (close == kNone) return kNone;
        size_t open = SkipSpace(i + 1, end);
        size_t as = open + 1;
        while (as < close && !IsWord(as, "AS")) as = IsSymbol(as, '(') && closing_[as] != kNone ? closing_[as] + 1 : as + 1;
        size_t type = SkipSpace(as + 1, close);
        if (as >= close || !IsWord(type, "DATE") || SkipSpace(type + 1, close) != close) return kNone;
        Append("date(");
        WriteTrimmed(open + 1, as);
        Append(")");
        return close + 1;
    }

    // UCASE( -> upper(, LCASE( -> lower(; a name not followed by '(' stays.
    size_t TryCaseFunction(size_t i, size_t end) {
        if (CallClosing(i, end) == kNone) return kNone;
        Append(IsWord(i, "UCASE") ? "upper" : "lower");
        return i + 1;
    }

    // ODBC escapes {fn F(x)} and {F(x)} -> F(x)
    size_t TryEscape(size_t i, size_t end) {
        size_t close = closing_[i];
        if (close >= end) return kNone;
        size_t inner = SkipSpace(i + 1, close);
        if (IsWord(inner, "fn")) ++inner;
        separate_ = true;
        WriteTrimmed(inner, close);
        separate_ = true;
        return close + 1;
    }

    // Placeholders that differ only in case, accented letters included, are one parameter:
    // every occurrence takes the spelling of the first.
    const std::string& PlaceholderSpelling(std::string_view name) {
        std::string text(name);
        return spellings_.try_emplace(AnsiUpperCase(text), text).first->second;
    }

    std::vector<SqlToken> tokens_;
    std::vector<size_t> closing_;
    std::unordered_map<std::string, std::string> spellings_;  // by the name in upper case
    std::string text_;
    int nesting_ = 0;
    bool separate_ = false;
    Tail tail_ = Tail::Other;
};

}  // namespace

std::string ParaSQLite(const std::string& statement) { return Translator(statement).Text(); }

}  // namespace SqlDialect
