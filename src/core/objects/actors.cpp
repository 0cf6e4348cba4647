#include "core/objects/actors.h"

#include <algorithm>
#include <stdexcept>

#include "core/helpers/collections_helper.h"

IComponent* CompentManager::AddComponent(IActor* actor, const ComponentKind& kind) {
  if (!actor) return nullptr;
  if (IComponent* existing = GetComponent(actor, kind)) return existing;

  auto* creater = dynamic_cast<IComponentCreater*>(actor);
  const auto component = creater ? creater->CreateComponent(kind) : kind.make();
  if (!component) throw std::invalid_argument("cannot make a " + TypeName(kind.type));
  if (auto* base = dynamic_cast<ComponentBase*>(component.get())) base->SetActor(actor);
  component->Awake();

  allCompents_[actor].push_back(component);
  if (auto starter = std::dynamic_pointer_cast<IStart>(component)) startCompents_.push_back(std::move(starter));
  if (auto updater = std::dynamic_pointer_cast<IUpdate>(component)) updateCompents_.push_back(std::move(updater));
  return component.get();
}

IComponent* CompentManager::GetComponent(IActor* actor, const ComponentKind& kind) {
  if (!allCompents_.contains(actor)) return nullptr;
  for (const auto& component : allCompents_.at(actor)) {
    if (kind.matches(*component)) return component.get();
  }
  return nullptr;
}

bool CompentManager::RemoveComponent(IActor* actor, const ComponentKind& kind) {
  const IComponent* target = GetComponent(actor, kind);
  if (!target) return true;
  auto& components = allCompents_.at(actor);
  const auto component = *std::ranges::find(components, target, &std::shared_ptr<IComponent>::get);
  std::erase(components, component);
  if (components.empty()) allCompents_.erase(actor);
  component->OnDestroy();
  Retire(component);
  return true;
}

void CompentManager::RemoveAllCompoent(IActor* actor) {
  if (const auto entry = allCompents_.extract(actor)) {
    for (const auto& component : entry.mapped()) Retire(component);
  }
}

void CompentManager::ExeUpdate(const ExceptionHandler& onException) {
  const ExceptionHandler& handler = onException ? onException : FunHelper::Ignore();
  while (const auto starter = CollectionsHelper::PopHead(startCompents_)) {
    FunHelper::Try([&] { starter->Start(); }, handler);
  }
  CollectionsHelper::Operation(updateCompents_,
                               [&](int, const auto& updater) { FunHelper::Try([&] { updater->Update(); }, handler); });
}

void CompentManager::Retire(const std::shared_ptr<IComponent>& component) {
  std::erase(updateCompents_, std::dynamic_pointer_cast<IUpdate>(component));
  if (auto* base = dynamic_cast<ComponentBase*>(component.get())) base->ClearnActor();
}

IComponent* ActorBase::AddComponent(const ComponentKind& kind) {
  return CompentManager() ? CompentManager()->AddComponent(this, kind) : nullptr;
}

IComponent* ActorBase::GetComponent(const ComponentKind& kind) {
  return CompentManager() ? CompentManager()->GetComponent(this, kind) : nullptr;
}

bool ActorBase::RemoveComponent(const ComponentKind& kind) {
  return !CompentManager() || CompentManager()->RemoveComponent(this, kind);
}

void ActorBase::RemoveAllCompoent() {
  if (CompentManager()) CompentManager()->RemoveAllCompoent(this);
}
