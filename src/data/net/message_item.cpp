#include "data/net/message_item.h"

#include "data/codec/json.h"

bool NetWorkExtent::IsNetSucceed(std::string_view json) {
  return MessageExtension::IsOk(JsonHelper::DecodeJosn<MessageItem<>>(json));
}
