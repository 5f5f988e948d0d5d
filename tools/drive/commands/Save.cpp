/*
 * Adds conditions that compare a field of the save, in memory or on disk, with a JSON value, and
 * commands that change the save or the remote values. Both conditions share FieldCondition and
 * differ only in the function that reads the field. Names and values are checked against a blank
 * save as the command is read, so a mistake shows at once.
 */
#include <nlohmann/json.hpp>

#include "drive/Command.h"
#include "drive/PreparedSave.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"
#include "platform/remote/RemoteValueHost.h"

namespace qv::drive {
namespace {

using Json = nlohmann::json;

Json ReadObject(const std::string& file) {
  // The last argument turns parse exceptions off: broken text gives a value that is no object, and
  // so counts as empty, just like a missing file.
  const Json object = Json::parse(Platform::Get().Files().Read(file).value_or("{}"), nullptr, false);
  return object.is_object() ? object : Json::object();
}

Field FieldNamed(FieldList fields, const std::string& name) {
  const auto field = std::ranges::find(fields, name, &Field::name);
  if (field == fields.end()) Fail("the save has no field {}", name);
  // The entry's `value` refers into the save whose fields were listed, so that save must outlive
  // it.
  return *field;
}

FieldList FieldsOf(GameSave& save) {
  FieldList fields;
  save.ListFields(fields);
  return fields;
}

std::optional<Json> FieldInMemory(const std::string& name) {
  // Before there is a save the field counts as not there, which lets a condition go on being
  // asked.
  if (!GameSaveManager::CurrentSave) return std::nullopt;
  // Going through JSON text gives a field in memory the same form as one read from disk.
  return Json::parse(WriteJson(FieldNamed(FieldsOf(CurrentSave()), name).value, JsonStyle::Compact));
}

std::optional<Json> FieldOnDisk(const std::string& name) {
  const std::string folder(GameSaveManager::kFolder);
  for (const std::string& file : Platform::Get().Files().List(folder)) {
    const Json group = file.ends_with(".json") ? ReadObject(folder + "/" + file) : Json::object();
    // Built in place, because Json converts implicitly to and from so many types that a plain
    // return could choose another conversion.
    if (group.contains(name)) return std::optional<Json>(std::in_place, group[name]);
  }
  return std::nullopt;
}

/// A field may be followed by members and indexes: "lsDeckIds.0".
auto FieldCondition(std::optional<Json> (*readField)(const std::string&)) {
  return [readField](Session&, Arguments& args) -> Probe {
    const std::string path = args.Text();
    const std::string name = Split(path, '.').front();
    GameSave blank;
    FieldNamed(FieldsOf(blank), name);
    // "lsDeckIds.0" splits into the name "lsDeckIds" and the rest ".0", which becomes the pointer
    // "/0", the first element. A bare name leaves an empty pointer, which means the whole value.
    const Json::json_pointer inner(Replace(path.substr(name.size()), ".", "/"));
    const int order = args.Take("<") ? -1 : args.Take(">") ? 1 : 0;
    const Json wanted = Json::parse(args.Json());

    return [=]() -> Finding {
      const std::optional<Json> field = readField(name);
      if (!field || !field->contains(inner)) return {false, path + " is not there"};
      const Json& value = field->at(inner);
      // Json also orders values of different types, so that 3 < "a" would hold; hence the types
      // must match. Numbers are the exception, as 3 and 3.0 are stored as different types.
      const bool isComparable = value.type() == wanted.type() || (value.is_number() && wanted.is_number());
      const bool holds = order < 0 ? value < wanted : order > 0 ? value > wanted : value == wanted;
      return {isComparable && holds, path + " is " + value.dump()};
    };
  };
}

void SetField(GameSave& save, const std::string& name, const std::string& json) {
  const JsonResult result = ReadJson(json, FieldNamed(FieldsOf(save), name).value);
  if (!result || !result.problems.empty() || !result.ignored.empty()) Fail("{} does not fit {}", json, name);
}

void SetSave(Session& session, Arguments& args) {
  const std::string name = args.Text();
  const std::string json = args.Json();
  GameSave trial;
  // Tried on a blank save first, so a value that does not fit fails before a change to the real
  // save is asked for.
  SetField(trial, name, json);
  ChangeSave(session, [=](GameSave& save) { SetField(save, name, json); });
}

void SetRemote(Session& session, Arguments& args) {
  const std::string key = args.Text();
  // Without quotes the rest of the line is the value. Either way it is stored as a string: 5
  // becomes "5".
  const std::string value = args.NextIsQuoted() ? args.Text() : args.Rest();
  session.OnceReady([=] {
    // Read afresh and written back whole, so overrides set earlier are kept.
    Json overrides = ReadObject(kRemoteValuesFile);
    overrides[key] = value;
    if (!Platform::Get().Files().Replace(kRemoteValuesFile, overrides.dump()))
      Fail("cannot write {}", kRemoteValuesFile);
  });
}

const Condition kSave({"save", "FIELD [<|>] JSON", FieldCondition(FieldInMemory)});
const Condition kDisk({"disk", "FIELD [<|>] JSON", FieldCondition(FieldOnDisk)});
const Command kSetSave({"set save", "FIELD JSON", SetSave, CommandKind::SetUp});
const Command kSetRemote({"set remote", "KEY VALUE", SetRemote, CommandKind::SetUp});

}  // namespace
}  // namespace qv::drive
