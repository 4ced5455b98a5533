#include "economy/managerdata.h"

#include "economy/shop_rules.h"
#include "economy/upgrade_price.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "records/saved_records.h"
#include "services/ads.h"
#include "services/veldfb.h"

namespace sb {

namespace {

// A fresh install: 1000 coins, 4 keys, sound on, the girl and the classic board.
constexpr managerdata::IntKey kBasicKeys[] = {
    {"key", 4}, {"coin", 1000}, {"coinmuving", 0}, {"van", 0}, {"setting", 1}, {"fly", 0}};
constexpr managerdata::IntKey kUpgradeKeys[] = {{"itemfly", 0}, {"giay", 0}, {"magnet", 0}, {"x2", 0}};
constexpr managerdata::IntKey kBoardKeys[] = {{"vanchinh", 1}, {"vantron", 0}, {"vancamap", 0}};
constexpr managerdata::StringKey kSelectedBoard = {"selectedvan", "vanchinh"};
constexpr managerdata::IntKey kCharacterKeys[] = {{"nvchinh", 0}, {"nvgirl", 1}, {"nvgau", 0}};
constexpr managerdata::StringKey kSelectedCharacter = {"nowcharacter", "nvgirl"};
// Written after the keys every install has had, so an older save gains it at its default.
constexpr managerdata::IntKey kBoxKeys[] = {{"boxpending", 0}};

template <size_t N>
bool In(const managerdata::IntKey (&table)[N], std::string_view key) {
    for (const managerdata::IntKey& k : table)
        if (k.key == key) return true;
    return false;
}

// A character or board is owned while its key (the shop's name for it) holds anything but 0.
bool IsOwnershipKey(std::string_view key) { return In(kBoardKeys, key) || In(kCharacterKeys, key); }

bool IsIntKey(std::string_view key) {
    return In(kBasicKeys, key) || In(kUpgradeKeys, key) || IsOwnershipKey(key) || In(kBoxKeys, key) ||
           records::IsRecordIntKey(key);
}

}  // namespace

std::string managerdata::WriteKey(std::string_view key, std::string_view value) {
    if (key == kSelectedBoard.key || key == kSelectedCharacter.key || key == records::kDailyDate) {
        WriteString(key, std::string(value));
        return "";
    }
    // The two keys the game writes directly are saved data too: scripts set up a returning player.
    const bool direct = key == kFirstRunPlayedKey || key == kAlowGetCoinKey;
    if (!direct && !IsIntKey(key)) return "no saved key named '" + std::string(key) + "'";
    FieldValue parsed;
    if (!ParseFieldValue(std::string(value), FieldValue(0), parsed)) {
        // Appended piece by piece: GCC 12 at -O3 misreads a literal prefixed onto a temporary.
        std::string error(1, '\'');
        error.append(key).append("' wants a whole number, not '").append(value).append("'");
        return error;
    }
    WriteInt(key, std::get<int>(parsed));
    return "";
}

void managerdata::Awake() {
    for (const IntKey& k : kBasicKeys) WriteMissing(k);
    manager = this;
    for (const IntKey& k : kUpgradeKeys) WriteMissing(k);
    for (const IntKey& k : kBoardKeys) WriteMissing(k);
    WriteMissing(kSelectedBoard);
    for (const IntKey& k : kCharacterKeys) WriteMissing(k);
    WriteMissing(kSelectedCharacter);
    for (const IntKey& k : kBoxKeys) WriteMissing(k);
    if (Store* s = store()) records::WriteMissingKeys(*s);
    Save();
    AdsWhenSavedProgressCreated(engine());
}

// Without a store (a bare engine) there is nothing to keep: reads give the defaults and
// writes go nowhere.
Store* managerdata::store() const { return engine().store(); }

int managerdata::ReadInt(std::string_view key) const {
    Store* s = store();
    // A missing key reads as 0 and not as its first-run value, which is why Awake has to write
    // those out.
    return s ? int(s->GetInt(key, 0)) : 0;
}

std::string managerdata::ReadString(std::string_view key) const {
    Store* s = store();
    return s ? s->GetString(key, "") : std::string();
}

bool managerdata::Has(std::string_view key) const {
    Store* s = store();
    return s && s->HasKey(key);
}

// Off the frame's thread: a purchase or a banked run costs the frame no wait on the disk.
void managerdata::Save() {
    if (Store* s = store()) s->SaveInBackground();
}

void managerdata::SaveUnlessHeld() {
    // Setters come through here, while Awake calls Save directly.
    if (heldSaves_ == 0) Save();
}

// A count and not a flag, so purchases can nest: with two alive, the inner one's end takes it from
// 2 to 1 and saves nothing, and the outer one's end takes it to 0 and saves. The managerdata must
// outlive the guard, which holds a reference to it.
managerdata::OnePurchase::OnePurchase(managerdata& data) : data_(data) { ++data_.heldSaves_; }

managerdata::OnePurchase::~OnePurchase() {
    if (--data_.heldSaves_ == 0) data_.Save();
}

void managerdata::WriteInt(std::string_view key, int value) {
    if (Store* s = store()) {
        s->SetInt(key, value);
        SaveUnlessHeld();
    }
}

// A spend is a negative delta and nothing stops at zero: 300 coins with a delta of -500 are stored
// as -200, so the caller checks the balance first.
void managerdata::AddTo(std::string_view key, int delta) { WriteInt(key, ReadInt(key) + delta); }

void managerdata::WriteString(std::string_view key, const std::string& value) {
    if (Store* s = store()) {
        s->SetString(key, value);
        SaveUnlessHeld();
    }
}

void managerdata::WriteMissing(const IntKey& k) {
    // Presence decides, not the value: a player who has spent down to 0 coins is not given 1000
    // again.
    if (!Has(k.key)) WriteInt(k.key, k.firstRun);
}

void managerdata::WriteMissing(const StringKey& k) {
    if (!Has(k.key)) WriteString(k.key, std::string(k.firstRun));
}

int managerdata::getkey() const { return ReadInt("key"); }
void managerdata::savekey(int delta) { AddTo("key", delta); }
int managerdata::Getcoin() const { return ReadInt("coin"); }
void managerdata::savecoin(int delta) { AddTo("coin", delta); }
int managerdata::getvan() const { return ReadInt("van"); }
void managerdata::savevan(int delta) { AddTo("van", delta); }
int managerdata::GetFly() const { return ReadInt("fly"); }
void managerdata::SaveFly(int delta) { AddTo("fly", delta); }
int managerdata::GetDataItemFly() const { return ReadInt("itemfly"); }
void managerdata::SaveDataItemFly(int delta) { AddTo("itemfly", delta); }
int managerdata::GetDataItemGiay() const { return ReadInt("giay"); }
void managerdata::SaveDataItemGiay(int delta) { AddTo("giay", delta); }
int managerdata::GetDataItemMagnet() const { return ReadInt("magnet"); }
void managerdata::SaveDataItemMagnet(int delta) { AddTo("magnet", delta); }
int managerdata::GetDataItemX2() const { return ReadInt("x2"); }
void managerdata::SaveDataItemX2(int delta) { AddTo("x2", delta); }
int managerdata::Getboxpending() const { return ReadInt("boxpending"); }
void managerdata::saveboxpending(int delta) { AddTo("boxpending", delta); }

int managerdata::getmuving() const { return ReadInt("coinmuving"); }
void managerdata::savemuving(int score) {
    // An equal or lower score writes nothing and so causes no save either.
    if (score > ReadInt("coinmuving")) WriteInt("coinmuving", score);
}

int managerdata::getsetting() const { return ReadInt("setting"); }
void managerdata::savesetting(int value) { WriteInt("setting", value); }
int managerdata::Getvanchinh() const { return ReadInt("vanchinh"); }
void managerdata::Savevanchinh(int value) { WriteInt("vanchinh", value); }
int managerdata::Getvantron() const { return ReadInt("vantron"); }
void managerdata::Savevantron(int value) { WriteInt("vantron", value); }
int managerdata::Getvancamap() const { return ReadInt("vancamap"); }
void managerdata::Savevancamap(int value) { WriteInt("vancamap", value); }
std::string managerdata::Getvanuser() const { return ReadString("selectedvan"); }
void managerdata::Savevanuser(const std::string& name) { WriteString("selectedvan", name); }
int managerdata::GetCharacternvchinh() const { return ReadInt("nvchinh"); }
void managerdata::SetCharacternvchinh(int value) { WriteInt("nvchinh", value); }
int managerdata::GetCharacternvgirl() const { return ReadInt("nvgirl"); }
void managerdata::SetCharacternvgirl(int value) { WriteInt("nvgirl", value); }
int managerdata::GetCharacternvGau() const { return ReadInt("nvgau"); }
void managerdata::SetCharacternvGau(int value) { WriteInt("nvgau", value); }
std::string managerdata::Getnowcharacter() const { return ReadString("nowcharacter"); }
void managerdata::Setnowcharacter(const std::string& name) { WriteString("nowcharacter", name); }

// Takes the level from the caller and reads nothing from the store.
int managerdata::Getprice(int level) const { return UpgradePrice(level); }

bool managerdata::Owns(std::string_view item) const { return IsOwnershipKey(item) && ReadInt(item) != 0; }

void managerdata::MarkOwned(std::string_view item) {
    if (IsOwnershipKey(item)) WriteInt(item, 1);
}

bool managerdata::CanPay(int price) const { return CanBuyUpgrade(Getcoin(), price); }

bool managerdata::FirstRunPlayed(const Engine& engine) {
    const Store* s = engine.store();
    return s && s->HasKey(kFirstRunPlayedKey);
}

bool managerdata::MarkFirstRunPlayed(Engine& engine) {
    Store* s = engine.store();
    if (!s || s->HasKey(kFirstRunPlayedKey)) return false;
    s->SetInt(kFirstRunPlayedKey, 1);
    s->SaveInBackground();
    return true;
}

bool managerdata::SignInCoinsGiven(const Engine& engine) {
    const Store* s = engine.store();
    return s && s->GetInt(kAlowGetCoinKey, 0) == 1;
}

}  // namespace sb
