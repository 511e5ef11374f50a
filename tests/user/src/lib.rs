//! A library as a user would write it, with the real `async-trait` and `tokio`.
#![deny(warnings)]

use ambimode::{ambimode, async_impl, sync_impl};
use std::rc::Rc;
use std::time::Duration;

#[async_impl]
pub async fn pause() -> &'static str {
    tokio::time::sleep(Duration::from_millis(1)).await;
    "async"
}

#[sync_impl]
pub fn pause() -> &'static str {
    std::thread::sleep(Duration::from_millis(1));
    "blocking"
}

#[ambimode]
pub trait Store: Sync {
    async fn get(&self, key: &str) -> Option<usize>;

    async fn contains(&self, key: &str) -> bool {
        self.get(key).await.is_some()
    }
}

#[ambimode(?Send)]
pub trait Local {
    async fn shared(&self) -> usize;
}

#[ambimode(AFIT)]
#[allow(async_fn_in_trait)]
pub trait Native {
    async fn size(&self) -> usize;
}

pub struct Lengths;

#[ambimode]
impl Store for Lengths {
    async fn get(&self, key: &str) -> Option<usize> {
        pause().await;
        (!key.is_empty()).then_some(key.len())
    }
}

#[ambimode(?Send)]
impl Local for Lengths {
    async fn shared(&self) -> usize {
        let not_send = Rc::new(2);
        pause().await;
        *not_send
    }
}

#[ambimode(AFIT)]
impl Native for Lengths {
    async fn size(&self) -> usize {
        self.shared().await + 1
    }
}

#[ambimode]
pub async fn or_zero<F>(lookup: F) -> usize
where
    F: std::future::Future<Output = Option<usize>>,
{
    lookup.await.unwrap_or(0)
}

#[cfg(test)]
mod tests {
    use super::{or_zero, pause, Lengths, Local, Native, Store};

    #[ambimode::test(feature = "is_sync", async(not(feature = "is_sync"), tokio::test))]
    async fn each_build_has_its_own_impl() {
        let form = pause().await;
        assert_eq!(form == "blocking", cfg!(feature = "is_sync"));
    }

    #[ambimode::test(feature = "is_sync", async(not(feature = "is_sync"), tokio::test))]
    async fn default_mode_is_dyn_and_send() {
        fn sendable<T: Send>(value: T) -> T {
            value
        }
        let store: &dyn Store = &Lengths;
        let found = sendable(store.contains("key")).await;
        assert!(found);
    }

    #[ambimode::test(feature = "is_sync", async(not(feature = "is_sync"), tokio::test))]
    async fn local_and_native_modes() {
        let local: &dyn Local = &Lengths;
        let sizes = (local.shared().await, Lengths.size().await);
        assert_eq!(sizes, (2, 3));
    }

    #[ambimode::test(
        "feature = \"is_sync\"",
        async(r#"not(feature = "is_sync")"#, tokio::test(flavor = "current_thread"))
    )]
    async fn generic_over_a_future() {
        let length = or_zero(Lengths.get("four")).await;
        assert_eq!(length, 4);
    }

    #[ambimode::test(all())]
    async fn always_blocking() {
        let one = async { 1 }.await;
        assert_eq!(one, 1);
    }

    #[ambimode::test(any(), async(any(), tokio::test))]
    async fn never_built() {
        does_not_exist();
    }
}
